/*
 * Fills a grid with the eggs of the team and the storage, lets the player mark several and logs
 * the marked ones on confirming. Each refresh, at opening or after a sort choice, gathers the eggs
 * from PetMgr, matches them to cells by petObjId and tops the grid up with empty cells. A click
 * travels from the cell through its stored action to the window, which keeps the list of marked
 * cells until closing unmarks and empties it.
 */
#include "pets/acquisition/incubator/select_incubator_egg_ui.h"

#include <algorithm>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "pets/acquisition/pet_pick_sort.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

constexpr Vec3 kSpringPosition{0, -29, 0};
constexpr float kSpringStrength = 50;

// Keys from the top of the 32-bit range, which no pet id uses.
constexpr std::uint64_t kFirstFillerKey = 0xFFFF'FFFF;

}  // namespace

WM_WINDOW(SelectIncubatorEggUI);

void IncubatorEggGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    checkSprite = BindNode("MarkSprite");
    checkSprite->SetActive(false);
    OnClick({}, [this] {
        // Filler cells have neither an egg nor an action, so a click on them ends here.
        if (msgPetInfo && onSelect) {
            onSelect(*this);
        }
    });
}

void IncubatorEggGridItem::Clear() {
    msgPetInfo = nullptr;
    onSelect = nullptr;
    petIconWidget->Clear();
    SetCheck(false);
}

void IncubatorEggGridItem::Refresh(const Ref<MSG::MsgPetInfo>& egg, PetContainerPos eggPosition,
                                   eSelectIncubatorEggSortType sortType,
                                   Action<IncubatorEggGridItem&> select) {
    msgPetInfo = egg;
    position = eggPosition;
    onSelect = std::move(select);
    // The egg and its action are stored either way; the icon and the sort name need a config row.
    if (PetConfigMgr::Instance().GetConfig(static_cast<int>(egg->petCfgId), false)) {
        petIconWidget->Refresh(egg);
        SetName(SortName(*egg, sortType));
    }
}

void IncubatorEggGridItem::SetCheck(bool checked) {
    checkSprite->SetActive(checked);
}

bool IncubatorEggGridItem::IsCheck() const {
    return checkSprite->ActiveSelf();
}

std::string IncubatorEggGridItem::SortName(const MSG::MsgPetInfo& egg, eSelectIncubatorEggSortType sortType) {
    return PetPickSortName(egg, sortType);
}

void SelectIncubatorEggUI::OnInitUICtrl() {
    sortLabel = Bind<Label>("SortButton/SortLabel");
    // The callback ignores the type it is given, because Refresh reads it back from the bar; the
    // bar must therefore exist before the first Refresh.
    sortBar = MakeRef<SelectIncubatorEggSortContainer>(
        BindNode("SortContainer"),
        Action<eSelectIncubatorEggSortType>(this, [this](eSelectIncubatorEggSortType) { Refresh(); }));
    sortBar->SetVisible(false);
    OnClick("SortButton", [this] { sortBar->SetVisible(true); });
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    OnClick("ConfirmButton", [this] { Confirm(); });
    eggGrid = MakeRef<UIGridTemplate<std::uint64_t, IncubatorEggGridItem>>(
        Bind<Grid>("EggScrollView/Grid"), BindNode("EggScrollView/Grid/EggButton"));
}

void SelectIncubatorEggUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    Refresh();
}

void SelectIncubatorEggUI::OnPreClose() {
    BaseUI::OnPreClose();
    // Cells can stay in the grid after closing, so each mark has to come off before the list
    // forgets its cell.
    for (const Ref<IncubatorEggGridItem>& cell : selectEggList) {
        cell->SetCheck(false);
    }
    selectEggList.clear();
}

void SelectIncubatorEggUI::Refresh() {
    const eSelectIncubatorEggSortType sortType = sortBar->GetSortType();
    sortLabel->SetText(
        MsgCfgTool::GetMessage(Format("PetUI_Computer_SortType{0}", static_cast<int>(sortType))));
    List<std::pair<PetContainerPos, Ref<MSG::MsgPetInfo>>> eggs;
    const auto gather = [&](ePetContainerType container, const PetMgr::PetsBySlot& pets) {
        for (const auto& [slot, pet] : pets) {
            if (pet && pet->isEgg) {
                eggs.push_back({PetContainerPos(container, slot), pet});
            }
        }
    };
    gather(ePetContainerType::ePCT_TeamContainer, PetMgr::Instance().GetTeamAllPetInfo());
    gather(ePetContainerType::ePCT_BagContainer, PetMgr::Instance().GetBagAllPetInfo());
    List<std::uint64_t> keys;
    for (const auto& [position, egg] : eggs) {
        keys.push_back(egg->petObjId);
    }
    // The keys name real eggs alone, so fillers of an earlier pass count as not listed, just like
    // eggs that are gone.
    eggGrid->DeleteNoInList(keys);
    const Action<IncubatorEggGridItem&> select(this,
                                               [this](IncubatorEggGridItem& cell) { OnCellClick(cell); });
    for (const auto& [position, egg] : eggs) {
        eggGrid->GetOrAdd(egg->petObjId)->Refresh(egg, position, sortType, select);
    }
    // Filler keys count down from the top: a grid with 3 eggs gets 17 fillers, with keys
    // 4294967295 to 4294967279. From 20 eggs on none is added.
    for (std::uint64_t key = kFirstFillerKey; eggGrid->GetCount() < kLeastCells; --key) {
        if (const Ref<IncubatorEggGridItem> filler = eggGrid->GetOrAdd(key)) {
            filler->Clear();
            // Sort names have ten digits, so none comes after ten nines in text order and the
            // fillers end up last.
            filler->SetName("9999999999");
        }
    }
    eggGrid->SpringBegin(kSpringPosition, kSpringStrength);
    eggGrid->RePositionNow();
}

int SelectIncubatorEggUI::GetCellCount() const {
    return eggGrid->GetCount();
}

void SelectIncubatorEggUI::OnCellClick(IncubatorEggGridItem& cell) {
    const int chosen =
        selectEggList.FindIndex([&](const Ref<IncubatorEggGridItem>& each) { return each.Get() == &cell; });
    if (chosen >= 0) {
        selectEggList.RemoveAt(chosen);
        cell.SetCheck(false);
        return;
    }
    // The list holds Refs while the click brings a plain reference, so the Ref is looked up by
    // petObjId. The egg is not null here, as the click handler in Init checks it first.
    if (const Ref<IncubatorEggGridItem> found = eggGrid->GetValue(cell.GetMsgPetInfo()->petObjId)) {
        selectEggList.push_back(found);
        cell.SetCheck(true);
    }
}

void SelectIncubatorEggUI::Confirm() {
    for (const Ref<IncubatorEggGridItem>& cell : selectEggList) {
        Log::Debug("{0}{1}", MsgCfgTool::GetMessage("SelectIncubatorEggUI_0"),
                   cell->GetMsgPetInfo()->petCfgId);
    }
    // Closing comes last, since OnPreClose empties the list read above.
    SetVisible(false);
}

}  // namespace wm
