/*
 * Builds the two halves of the match window: the sortable list of the player's pets and the paged
 * view of the team being edited. List cells and team icons pass taps to the match window's current
 * handler and do not change the team themselves. Both halves read the team back through the match
 * window, so a refresh brings marks and icons into line with the handler's data. Sorting works
 * through node names: each cell is named with a fixed-width number, and the grid arranges the
 * cells by that text.
 */
#include "pvp/league/pvp_league_match_widgets.h"

#include <algorithm>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/league/pvp_league_match_ui.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/lumo_turn_page.h"

namespace wm {
namespace {

using enum ePvpLeagueSortType;

constexpr std::uint32_t kMostStars = 10;
constexpr std::uint32_t kMostLevel = 100;
constexpr std::uint32_t kMostRank = 10;
// The chosen criterion must outweigh the rest of the key. Stars add at most 10 * 100,000 and the
// level room 100, together 1,000,100, which stays below one step of this weight.
constexpr std::uint32_t kSortPartWeight = 10'000'000;
constexpr std::uint32_t kStarWeight = 100'000;
// Room for subtracting the level without wrapping below zero: a pet with 10 stars at level 100 has
// a remainder of exactly 100 - 100 = 0.
constexpr std::uint32_t kLevelRoom = 100;
constexpr Vec3 kListPosition(-4.5F, -51, 0);
constexpr Vec2 kListClip(3, -57);
constexpr std::uint32_t kIconOrderBase = 10000;

}  // namespace

PvpLeagueSortContainer::PvpLeagueSortContainer(Handle<Node> node, Action<ePvpLeagueSortType> onSort)
    : UIView(std::move(node)), onSortAction(std::move(onSort)) {
    // The enum's number is part of the node name, so ePLST_Star listens to "SortButton3".
    // Renumbering the enum would break the binding.
    for (const ePvpLeagueSortType sort : {ePLST_Quality, ePLST_Level, ePLST_Star}) {
        OnClick(Format("SortButton{0}", static_cast<int>(sort)), [this, sort] { OnSortButton(sort); });
    }
}

void PvpLeagueSortContainer::OnSortButton(ePvpLeagueSortType chosen) {
    if (!onSortAction) {
        return;
    }
    // Choosing the current order again only hides the bar and sorts nothing. For a new order,
    // sortType is stored before the callback, because the list's Refresh reads it through
    // GetSortType.
    if (chosen != sortType) {
        sortType = chosen;
        onSortAction(chosen);
    }
    SetVisible(false);
}

std::string PvpLeaguePetGridItem::SortKey(const MSG::MsgPetInfo& pet, std::uint32_t speciesRank,
                                          ePvpLeagueSortType sort) {
    const std::uint32_t star = std::min(pet.star, kMostStars);
    const std::uint32_t level = std::min(pet.level, kMostLevel);
    std::uint32_t part = 0;
    if (sort == ePLST_Star) {
        part = (kMostStars - star) * kSortPartWeight;
    } else if (sort == ePLST_Level) {
        part = (kMostLevel - level) * kSortPartWeight;
    } else if (sort == ePLST_Quality) {
        part = (kMostRank - std::min(speciesRank, kMostRank)) * kSortPartWeight;
    }
    // Smaller keys come first, so higher values lead. Sorted by level, a pet with 4 stars at level
    // 60 gets 40 * 10,000,000 + 100 + 6 * 100,000 - 60 = 400,600,040, written "0400600040". Ties
    // in the chosen criterion fall to stars, then to level. The largest key, at level 0 with no
    // stars, is 1,001,000,100, which fits both 32 bits and ten digits.
    const std::uint32_t key = part + kLevelRoom + (kMostStars - star) * kStarWeight - level;
    return Format("{0:D10}", key);
}

void PvpLeaguePetGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    selectedSprite = BindNode("SelectedSprite");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, {}, [this] { OnClick(); }, MSG_UNKNOWN);
}

void PvpLeaguePetGridItem::OnClick() {
    const Ref<IPvpLeagueMatchHandler> handler = PvpLeagueMatchUI::Instance().GetCurLeageMatchHandler();
    if (!petInfo || !handler) {
        return;
    }
    // The mark set by the last Refresh decides between adding and removing. The tap leaves the
    // mark alone; it changes when the list is refreshed from the team.
    if (selectedSprite->ActiveSelf()) {
        handler->OnRemovePet(petInfo);
    } else {
        handler->OnAddPet(petInfo);
    }
}

void PvpLeaguePetGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, bool selected, ePvpLeagueSortType sort) {
    petInfo = pet;
    const Ref<PetConfig> species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    // Covers both a null pet and a species without configuration; the sort key below needs both.
    if (!species) {
        return;
    }
    petIconWidget->Refresh(pet);
    selectedSprite->SetActive(selected);
    SetName(SortKey(*pet, static_cast<std::uint32_t>(species->Rank), sort));
}

PvpLeagueAllPetContainer::PvpLeagueAllPetContainer(Handle<Node> node) : UIView(std::move(node)) {
    sortLabel = Bind<Label>("SortTitleLabel/SortButton/SortLabel");
    // The callback ignores the type it is given, since Refresh asks the sort bar for it. Passing
    // false keeps the player's scroll position.
    sortContainer = MakeRef<PvpLeagueSortContainer>(BindNode("SortTitleLabel/Container"),
                                                    [this](ePvpLeagueSortType) { Refresh(false); });
    sortContainer->SetVisible(false);
    allPetItemGrid = MakeRef<UIGridTemplate<std::uint64_t, PvpLeaguePetGridItem>>(
        Bind<Grid>("PetScrollView/Grid"), BindNode("PetScrollView/PetButton"));
    OnClick("SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
}

void PvpLeagueAllPetContainer::Refresh(bool reposition) {
    const ePvpLeagueSortType sort = sortContainer->GetSortType();
    sortLabel->SetText(MsgCfgTool::GetMessage(Format("PetUI_Computer_SortType{0}", static_cast<int>(sort))));
    const PetMgr& pets = PetMgr::Instance();
    List<std::uint64_t> ids;
    // The player's pets are spread over the bag and the carried team, so both are gathered into
    // one id list, without eggs.
    for (const PetMgr::PetsBySlot* slots : {&pets.GetBagAllPetInfo(), &pets.GetTeamAllPetInfo()}) {
        for (const auto& [slot, pet] : *slots) {
            if (!pet->isEgg) {
                ids.push_back(pet->petObjId);
            }
        }
    }
    // Cells whose pet is gone are deleted first; GetOrAdd then reuses the remaining cells by pet
    // id and creates only the new ones.
    allPetItemGrid->DeleteNoInList(ids);
    const List<Ref<MSG::MsgPetInfo>> team = PvpLeagueMatchUI::Instance().GetCurTeamPetList();
    for (const std::uint64_t id : ids) {
        const Ref<MSG::MsgPetInfo> pet = pets.GetPetInfoByPetId(id);
        if (!pet) {
            return;
        }
        allPetItemGrid->GetOrAdd(id)->Refresh(pet, team.Contains(pet), sort);
    }
    if (reposition) {
        allPetItemGrid->ScrollToPos(kListPosition, kListClip);
    }
    // The cells are arranged last, because their order depends on the names that the loop has just
    // given them.
    allPetItemGrid->RePositionNow();
}

PvpLeagueTeamPetIcon::PvpLeagueTeamPetIcon(Handle<Node> node) : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, true);
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, {},
        [this] {
            // The handler is looked up at the tap, not stored with the icon, so the same icons
            // serve whichever league the window is opened for.
            const Ref<IPvpLeagueMatchHandler> handler =
                PvpLeagueMatchUI::Instance().GetCurLeageMatchHandler();
            if (msgPetInfo && handler) {
                handler->OnRemovePet(msgPetInfo);
            }
        },
        MSG_UNKNOWN);
}

void PvpLeagueTeamPetIcon::Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t index) {
    msgPetInfo = pet;
    petIconWidget->Refresh(pet);
    // Names count down from the base: slot 0 is "10000" and slot 5 is "9995".
    parentGO->SetName(std::to_string(kIconOrderBase - index));
}

void PvpLeagueTeamPetIcon::Clear() {
    // Forgetting the pet also disables the tap, which does nothing while msgPetInfo is null.
    msgPetInfo = nullptr;
    petIconWidget->Clear();
}

PvpLeaguePetTeamContainer::PvpLeaguePetTeamContainer(Handle<Node> node, Action<> onChangePage)
    : UIView(std::move(node)), onChangePageAction(std::move(onChangePage)) {
    teamTitleLabel = Bind<Label>("TitleLabel");
    turnPage = Bind<LumoTurnPage>("PetTeamScrollView");
    turnPage->Awake();
    turnPage->OnChangePageAction = [this] { OnChangePageAction(); };
    for (int page = 1; page <= totalPage; ++page) {
        List<Ref<PvpLeagueTeamPetIcon>> icons;
        for (int slot = 1; slot <= kIconsPerPage; ++slot) {
            // Node names count pages and slots from one, while the lists built here count from
            // zero: "PetTeam1Container" and "Pet1Button" end up at [0][0].
            icons.push_back(MakeRef<PvpLeagueTeamPetIcon>(
                BindNode(Format("PetTeamScrollView/Move/PetTeam{0}Container/Pet{1}Button", page, slot))));
        }
        petTeamIconDict.push_back(icons);
        pageSpriteList.push_back(BindNode(Format("PageContainer/Page{0}BgSprite/PageSprite", page)));
    }
}

int PvpLeaguePetTeamContainer::GetPageIndex() const {
    // The page is recognised by the name of the centred node, so "PetTeam2Container" gives 1. No
    // centred node or an unfamiliar name counts as the first page.
    const Handle<Node> centred = turnPage->GetCenterSceneNode();
    if (!centred) {
        return 0;
    }
    for (int page = 1; page <= 3; ++page) {
        if (centred->Name() == Format("PetTeam{0}Container", page)) {
            return page - 1;
        }
    }
    return 0;
}

void PvpLeaguePetTeamContainer::Refresh() {
    for (int page = 0; page < canSelectTeamCount; ++page) {
        refreshPetWidgetList(page);
    }
    // Besides drawing the centred page again, this brings its page marker up to date, which the
    // loop above does not touch.
    SetPageIndex(GetPageIndex());
}

void PvpLeaguePetTeamContainer::refreshPetWidgetList(int page) {
    const List<Ref<PvpLeagueTeamPetIcon>>& icons = petTeamIconDict[page];
    // Every icon is emptied first, so the slots past the end of a shorter team do not keep pets
    // from the previous drawing.
    for (const Ref<PvpLeagueTeamPetIcon>& icon : icons) {
        icon->Clear();
    }
    const List<Ref<MSG::MsgPetInfo>> team = PvpLeagueMatchUI::Instance().GetTeamPetList(page);
    // A page has six icons, so a longer team is cut here: with seven pets the loop still stops
    // after slot 5.
    const int shown = std::min(team.Count(), kIconsPerPage);
    for (int slot = 0; slot < shown; ++slot) {
        icons[slot]->Refresh(team[slot], static_cast<std::uint32_t>(slot));
    }
}

void PvpLeaguePetTeamContainer::SetPageIndex(int page) {
    // The page indexes both the icon and the marker lists, so a page outside them is ignored.
    if (page < 0 || page >= totalPage) {
        return;
    }
    if (totalPage > 1 && canSelectTeamCount > 1) {
        teamTitleLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueMatchUI_PetTeam", page + 1));
    }
    refreshPetWidgetList(page);
    for (const Handle<Node>& marker : pageSpriteList) {
        marker->SetActive(false);
    }
    pageSpriteList[page]->SetActive(true);
}

void PvpLeaguePetTeamContainer::OnChangePageAction() {
    // The team view is updated before the callback, through which the match window renews the
    // marks in the pet list.
    SetPageIndex(GetPageIndex());
    onChangePageAction();
}

}  // namespace wm
