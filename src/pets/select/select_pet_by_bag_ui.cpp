/*
 * Fills a grid with the stored pets, lets the player mark one and hands its record to the caller's
 * callback. The grid is rebuilt from PetMgr on opening and after a sort change, and selectPetId
 * carries the choice from one filling to the next. A click travels from the cell through its
 * stored callback to onSelectEggAction, which moves or removes the mark. Confirming passes on the
 * marked cell's record and closes the window, and closing forgets the choice.
 */
#include "pets/select/select_pet_by_bag_ui.h"

#include <algorithm>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr std::int64_t kMaxStar = 10;
constexpr std::int64_t kMaxLevel = 100;
constexpr std::int64_t kKeyWeight = 10'000'000;
constexpr std::int64_t kStarWeight = 100'000;
constexpr std::int64_t kBase = 100;
constexpr float kSpringStrength = 50;
constexpr Vec3 kListStart{0, -29, 0};

// Counts down from -2 less the cells already there, as a 32-bit number.
std::uint64_t FirstFillerKey(int cells) {
    // The cast wraps the negative number round: with 3 cells, -5 becomes 4294967291, and refresh
    // goes on from there with 4294967290.
    return static_cast<std::uint32_t>(-2 - cells);
}

}  // namespace

void SelectPetGridItem::Init(Handle<Node> node) {
    ListCell::Init(node);
    petIconWidget = MakeRef<PetIconWidget>(node, false);
    ShowIfPresent("MarkSprite", false);
    OnClick("", [this] {
        if (onSelectAction) {
            // The callback runs from a local copy, so that clearing the cell during the call does
            // not destroy the function being run.
            const auto action = onSelectAction;
            action(msgPetInfo);
        }
    });
}

// Init has to come first, since it makes petIconWidget. Without a record and a callback the cell
// is a mere filler: a click does nothing and ChosenCell passes over it.
void SelectPetGridItem::Clear() {
    ListCell::Clear();
    SetCheck(false);
    msgPetInfo = nullptr;
    onSelectAction = nullptr;
    petIconWidget->Clear();
}

void SelectPetGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, PetContainerPos pos, eSelectPetSortType sort,
                                Action<Ref<MSG::MsgPetInfo>> onSelect) {
    if (!pet) {
        return;
    }
    msgPetInfo = pet;
    petContainerPos = pos;
    onSelectAction = std::move(onSelect);
    if (!PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
        return;
    }
    petIconWidget->Refresh(pet);
    SetName(NameOf(*pet, sort));
}

void SelectPetGridItem::SetCheck(bool checked) {
    ShowIfPresent("MarkSprite", checked);
}

bool SelectPetGridItem::IsCheck() const {
    // The mark's own node holds the state, so there is no separate flag to keep in step; a cell
    // without the node counts as unchecked.
    const Handle<Node> mark = parentGO->Find("MarkSprite");
    return mark && mark->ActiveSelf();
}

// Higher stars or levels come first among names of one length.
std::string SelectPetGridItem::NameOf(const MSG::MsgPetInfo& pet, eSelectPetSortType sort) {
    const std::int64_t star = pet.star;
    const std::int64_t level = pet.level;
    std::int64_t primary = 0;
    if (sort == eSelectPetSortType::eSPST_Star) {
        primary = (kMaxStar - star) * kKeyWeight;
    } else if (sort == eSelectPetSortType::eSPST_Level) {
        primary = (kMaxLevel - level) * kKeyWeight;
    }
    // At star 3 and level 50 the level order gives 50 * 10,000,000 + 100 + 7 * 100,000 - 50 =
    // 500,700,050, and the star order gives 70,700,050. The base of 100 keeps the last part from
    // going below zero up to level 100.
    return std::to_string(primary + kBase + (kMaxStar - star) * kStarWeight - level);
}

WM_WINDOW(SelectPetByBagUI);

void SelectPetByBagUI::ShowUI(Action<Ref<MSG::MsgPetInfo>> onSelect) {
    if (!CheckLoadResource()) {
        return;
    }
    onSelectPetAction = std::move(onSelect);
    SetVisible(true);
}

void SelectPetByBagUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    allPetItemGrid = MakeRef<PetGrid>(Bind<Grid>("Container/PetScrollView/Grid"),
                                      BindNode("Container/PetScrollView/PetButton"));
    sortLabel = Bind<Label>("Container/SortTitleLabel/SortButton/SortLabel");
    sortContainer =
        MakeRef<SelectPetSortContainer>(BindNode("Container/SortTitleLabel/Container"),
                                        Action<eSelectPetSortType>{this, &SelectPetByBagUI::onPetSort});
    OnClick("Container/SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
    CloseOnClick("Container/BgContainer/CloseButton");
    CloseOnClick("Container/BgContainer/BlurButton");
    OnClick("Container/OKButton", [this] { Confirm(); });
}

void SelectPetByBagUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    refresh();
}

void SelectPetByBagUI::OnPreClose() {
    TBaseUI::OnPreClose();
    // The mark goes before the id is reset, because ChosenCell finds the cell through selectPetId.
    if (const Ref<SelectPetGridItem> chosen = ChosenCell()) {
        chosen->SetCheck(false);
    }
    selectPetId = 0;
}

// Eggs lose their cells and then get them back, as every stored record is listed.
void SelectPetByBagUI::refresh() {
    const eSelectPetSortType sortType = sortContainer->GetSortType();
    sortLabel->SetText(
        MsgCfgTool::GetMessage(Format("PetUI_Computer_SortType{0}", static_cast<int>(sortType))));
    List<std::uint64_t> kept;
    for (const Pet& pet : PetMgr::Instance().GetBagAllPetInfo().Values()) {
        if (!pet->isEgg) {
            kept.push_back(pet->petObjId);
        }
    }
    allPetItemGrid->DeleteNoInList(kept);
    for (const auto& [slot, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
        Ref<SelectPetGridItem> cell = allPetItemGrid->GetValue(pet->petObjId);
        if (!cell) {
            cell = allPetItemGrid->Add(pet->petObjId, MakeRef<SelectPetGridItem>());
        }
        cell->Refresh(pet, {ePetContainerType::ePCT_BagContainer, slot}, sortType,
                      {this, &SelectPetByBagUI::onSelectEggAction});
        // Set on each filling, so the mark follows the pet's id and a cell that is used again does
        // not keep an old one.
        cell->SetCheck(pet->petObjId == selectPetId);
    }
    // The first key is worked out once, after the pets are in. With 3 pets it adds 17 fillers,
    // which brings the grid to kLeastCells.
    for (std::uint64_t key = FirstFillerKey(allPetItemGrid->GetCount());
         allPetItemGrid->GetCount() < kLeastCells; --key) {
        allPetItemGrid->Add(key, MakeRef<SelectPetGridItem>())->Clear();
    }
    // A chosen pet that has left the storage has no cell any more, so its id is dropped.
    if (!ChosenCell()) {
        selectPetId = 0;
    }
    allPetItemGrid->SpringBegin(kListStart, kSpringStrength);
    allPetItemGrid->RePositionNow();
}

// The argument is not needed, as refresh asks sortContainer for the order.
void SelectPetByBagUI::onPetSort(eSelectPetSortType) {
    refresh();
}

// The cell is found by the pet's id, which also holds across a refilling.
void SelectPetByBagUI::onSelectEggAction(Ref<MSG::MsgPetInfo> pet) {
    const Ref<SelectPetGridItem> item = pet ? allPetItemGrid->GetValue(pet->petObjId) : nullptr;
    if (!item) {
        return;
    }
    // Read before selectPetId changes, since the old cell could not be found afterwards.
    const Ref<SelectPetGridItem> chosen = ChosenCell();
    if (chosen) {
        chosen->SetCheck(false);
    }
    // A click on the marked cell takes the choice back: with 7 chosen, clicking 7 leaves 0, while
    // clicking 9 moves the mark to 9.
    selectPetId = chosen == item ? 0 : pet->petObjId;
    item->SetCheck(selectPetId != 0);
}

void SelectPetByBagUI::Confirm() {
    // The record is fetched before the window closes, because OnPreClose resets the choice. With
    // nothing chosen the window closes without calling back.
    const Ref<SelectPetGridItem> chosen = ChosenCell();
    const Pet pet = chosen ? chosen->GetMsgPetInfo() : nullptr;
    if (onSelectPetAction && pet) {
        const auto action = onSelectPetAction;
        action(pet);
    }
    SetVisible(false);
}

Ref<SelectPetGridItem> SelectPetByBagUI::ChosenCell() const {
    const Ref<SelectPetGridItem> cell = selectPetId == 0 ? nullptr : allPetItemGrid->GetValue(selectPetId);
    return cell && cell->GetMsgPetInfo() ? cell : nullptr;
}

}  // namespace wm
