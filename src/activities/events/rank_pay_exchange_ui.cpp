/*
 * Lets the player pick pets from the storage and hand them in, with the silver and gold they bring
 * shown as totals. The choice lives in selectPetInfoList: clicks on the list add to it, clicks on
 * a slot take from it, and the list's marks and the slots are drawn from it. Changes to the choice
 * therefore come before the redraws. The exchange sends places, looked up by pet id, through
 * RankPayMgr. A storage sync while the window is open empties the choice and draws everything
 * again.
 */
#include "activities/events/rank_pay_exchange_ui.h"

#include "activities/charge/pay_pet_exchange_currency_config.h"
#include "activities/events/pet_grid_item.h"
#include "activities/events/rank_pay_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "pvp/league/pvp_league_match_widgets.h"
#include "ui/framework/ui_grid_template.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/common_bg_widget.h"

namespace wm {
namespace {

// Refresh sends the list here each time, so changing the sorting or taking a pet out of a slot
// also resets the scrolling.
const Vec3 kListTop(32.86F, -73.6F, 0);

/// Where the pet sits in the storage now; none when it has left it.
std::optional<PetContainerPos> StoragePlaceOf(std::uint64_t petId) {
    for (const auto& [slot, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
        if (pet && pet->petObjId == petId) {
            return PetContainerPos(ePetContainerType::ePCT_BagContainer, slot);
        }
    }
    return std::nullopt;
}

}  // namespace

WM_WINDOW(RankPayExchangeUI);

RankPayExchangeAllPetContainer::RankPayExchangeAllPetContainer(Handle<Node> node,
                                                               Action<PetGridItem&> onClick)
    : UIView(std::move(node)), onClickCell(std::move(onClick)) {
    sortLabel = Bind<Label>("SortTitleLabel/SortButton/SortLabel");
    sortContainer = std::make_unique<PvpLeagueSortContainer>(BindNode("SortTitleLabel/Container"),
                                                             [this](ePvpLeagueSortType) { Refresh(); });
    sortContainer->SetVisible(false);
    OnClick("SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
    petGrid = MakeRef<UIGridTemplate<std::uint64_t, PetGridItem>>(Bind<Grid>("PetScrollView/Grid"),
                                                                  BindNode("PetScrollView/PetButton"));
}

// Defined here, where PvpLeagueSortContainer is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
RankPayExchangeAllPetContainer::~RankPayExchangeAllPetContainer() = default;

void RankPayExchangeAllPetContainer::Refresh() {
    const ePvpLeagueSortType sort = sortContainer->GetSortType();
    sortLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat(Format("PetUI_Computer_SortType{0}", static_cast<int>(sort))));
    List<RankPayExchangePetInfo> listed;
    for (const auto& [slot, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
        // Empty slots, eggs and pets without an exchange row all end up with a null row and are
        // left out below.
        const auto exchange =
            pet && !pet->isEgg ? PayPetExchangeCurrencyConfigMgr::Instance().GetConfigByPetId(pet->petCfgId)
                               : nullptr;
        if (exchange) {
            listed.push_back(
                {pet->petObjId, PetContainerPos(ePetContainerType::ePCT_BagContainer, slot), exchange});
        }
    }
    List<std::uint64_t> ids;
    for (const RankPayExchangePetInfo& pet : listed) {
        ids.push_back(pet.PetObjId);
    }
    petGrid->DeleteNoInList(ids);
    for (const RankPayExchangePetInfo& pet : listed) {
        petGrid->GetOrAdd(pet.PetObjId)
            ->Refresh(PetMgr::Instance().GetPetInfoByPetId(pet.PetObjId), pet.PetPos, pet.Config,
                      isSelectPet(pet.PetObjId), sort, onClickCell);
    }
    petGrid->ScrollToPos(kListTop, Vec2());
    // Placement comes last because each cell's name, which sets its order in the grid, is only
    // given by the Refresh calls above.
    petGrid->RePositionNow();
}

bool RankPayExchangeAllPetContainer::isSelectPet(std::uint64_t petId) {
    return RankPayExchangeUI::Instance().IsSelect(petId);
}

RankPayExchangeUI::RankPayExchangeUI() = default;
RankPayExchangeUI::~RankPayExchangeUI() = default;

bool RankPayExchangeUI::IsSelect(std::uint64_t petId) const {
    return selectPetInfoList.FindIndex(
               [petId](const RankPayExchangePetInfo& pet) { return pet.PetObjId == petId; }) >= 0;
}

void RankPayExchangeUI::OnInitUICtrl() {
    bgWidget = std::make_unique<CommonBgWidget>(BindNode("BgContainer"), this);
    allPetContainer = std::make_unique<RankPayExchangeAllPetContainer>(
        BindNode("LeftContainer"), [this](PetGridItem& cell) { OnClickListPet(cell); });
    // Node names count from 1 and exchangePetList from 0, so PetButton1 is index 0 and PetButton10
    // is index 9.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto cell = MakeRef<PetGridItem>();
        cell->Init(BindNode(Format("RightContainer/ExchangePetContainer/PetButton{0}", slot)));
        exchangePetList.push_back(cell);
    }
    silverLabel = Bind<Label>("RightContainer/ExchangeItemContainer/YSilverContainer/ValueLabel");
    goldLabel = Bind<Label>("RightContainer/ExchangeItemContainer/YGoldContainer/ValueLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RightContainer/ExchangeButton", [this] { OnExchange(); }, MSG_RANK_PAY_EXCHANGE_RES);
}

void RankPayExchangeUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    PetMgr::Instance().OnBagPetInfoSyncAction.Add(this, &RankPayExchangeUI::OnStorageSync);
    // The choice may date from an earlier opening, so both the marks in the list and the slots are
    // drawn from it again.
    allPetContainer->Refresh();
    RefreshSlots();
}

// The choice outlives the window; only a storage sync while it is open clears it.
void RankPayExchangeUI::OnPreClose() {
    TBaseUI::OnPreClose();
    PetMgr::Instance().OnBagPetInfoSyncAction.Remove(this, &RankPayExchangeUI::OnStorageSync);
}

void RankPayExchangeUI::OnClickListPet(PetGridItem& cell) {
    const Ref<MSG::MsgPetInfo>& pet = cell.GetPetInfo();
    // An eleventh pet or one already chosen is ignored, so the choice has no duplicates and never
    // outgrows the slots. Clicking a marked pet does not unmark it; that is done from its slot.
    if (!pet || selectPetInfoList.Count() >= kSlots || IsSelect(pet->petObjId)) {
        return;
    }
    cell.SetSelect(true);
    selectPetInfoList.push_back({pet->petObjId, cell.GetPetPos(), cell.GetPetExchangeConfig()});
    RefreshSlots();
}

void RankPayExchangeUI::OnClickSlot(PetGridItem& cell) {
    const Ref<MSG::MsgPetInfo>& pet = cell.GetPetInfo();
    if (!pet) {
        return;
    }
    // The pet is a reference to the cell's own field, which RefreshSlots can overwrite, so it is
    // used only before the redraws.
    const int at = selectPetInfoList.FindIndex(
        [&pet](const RankPayExchangePetInfo& chosen) { return chosen.PetObjId == pet->petObjId; });
    if (at >= 0) {
        selectPetInfoList.RemoveAt(at);
    }
    // Needed to drop the pet's mark in the list, and it must follow the removal because the cells
    // ask IsSelect.
    allPetContainer->Refresh();
    RefreshSlots();
}

// A chosen pet that has left the collection stops the redraw at its slot, totals included.
void RankPayExchangeUI::RefreshSlots() {
    std::uint32_t silver = 0;
    std::uint32_t gold = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Ref<PetGridItem>& cell = exchangePetList[slot];
        // The choice fills the slots from the front without gaps: with three pets, indexes 0 to 2
        // are shown and 3 to 9 hidden. Removing index 1 moves the third pet into the second slot.
        if (!selectPetInfoList.HasIndex(slot)) {
            cell->SetVisible(false);
            continue;
        }
        const RankPayExchangePetInfo& chosen = selectPetInfoList[slot];
        const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetPetInfoByPetId(chosen.PetObjId);
        if (!pet) {
            return;
        }
        // Totals are summed anew on each redraw: rows of 5 silver, 1 gold and 3 silver, 0 gold
        // give 8 and 1.
        silver += chosen.Config->AncientSilver;
        gold += chosen.Config->AncientGold;
        cell->Refresh(pet, chosen.PetPos, chosen.Config, false, ePvpLeagueSortType::ePLST_Star,
                      [this](PetGridItem& slotCell) { OnClickSlot(slotCell); });
        cell->SetVisible(true);
    }
    silverLabel->SetText(std::to_string(silver));
    goldLabel->SetText(std::to_string(gold));
}

void RankPayExchangeUI::OnStorageSync() {
    // Cleared before the redraws so that the slots come out hidden, the totals 0 and the list
    // unmarked.
    selectPetInfoList.clear();
    RefreshSlots();
    allPetContainer->Refresh();
}

// Places are read from the storage as it is now, so that only the pets picked are handed in.
void RankPayExchangeUI::OnExchange() {
    List<Ref<MSG::MsgPetPosInfo>> places;
    for (const RankPayExchangePetInfo& chosen : selectPetInfoList) {
        // The place saved with the choice is not used: a pet picked at index 7 that now sits at 12
        // is sent as 12. A pet no longer in storage is skipped, and the others still go out.
        if (const std::optional<PetContainerPos> place = StoragePlaceOf(chosen.PetObjId)) {
            const auto info = MakeRef<MSG::MsgPetPosInfo>();
            info->container = static_cast<std::uint32_t>(place->ePCT);
            info->posIndex = place->index;
            places.push_back(info);
        }
    }
    if (!places.empty()) {
        RankPayMgr::Instance().ReqRankPayExchange(places);
    }
}

}  // namespace wm
