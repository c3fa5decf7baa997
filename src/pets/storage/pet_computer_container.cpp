/*
 * Drives the storage panel with thirty reusable cells. Refresh asks ListStorage for the pets that
 * pass the filter, and only when that list has changed sorts it into petDict and listedSlots; the
 * wrap list then calls InitItemFunc, which turns a row number into a slot, a pet and a drawn cell.
 * Clicks come back through onSelectedPet, which records selectPetObjId, moves the mark and passes
 * the pet to the pet window or, in picking mode, to the reinforcement module. SetVisible resets
 * the mode, selection and position, so ShowByReinforce applies its own settings after it.
 */
#include "pets/storage/pet_computer_container.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "app/values/value_mgr.h"
#include "battle/team/team_pet_container.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/msg_event_type.h"
#include "engine/base/format.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "net/net_mgr.h"
#include "pets/growth/convert/pet_new_convert_ui.h"
#include "pets/growth/star/pet_reinforce_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/storage/common_pet_info_container.h"
#include "pets/storage/pet_computer_grid_item.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/effects/sound_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr Vec3 kPanelPlace{460, 20, 0};
// The list's resting place, where the layout puts it.
constexpr Vec3 kListTop{-37, 51, 0};

constexpr Vec3 kPickingPlace{-322, -5, 0};
constexpr std::uint32_t kTotemSpecies = 201;

bool IsInGym() {
    return WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Gym);
}

}  // namespace

PetComputerContainer::PetComputerContainer(Handle<Node> node, Action<> onCloseAction)
    : UIView(std::move(node)), onCloseAction(std::move(onCloseAction)) {
    petInfoContainer = MakeRef<CommonPetInfoContainer>(BindNode("CommonPetInfoContainer"));
    computerButton = parentGO->Parent()->Get<Button>("ComputerButton");
    numberLabel = Bind<Label>("CapacityTitleLabel/NumberLabel");
    petFilterWidget =
        MakeRef<PetFilterWidget>(parentGO, [this] { Refresh(false); }, [this] { Refresh(true); });
    multiRowWrapContent = MakeRef<PetList>(
        Bind<MultiRowWrapContent>("PetScrollView/WrapContent"), BindNode("PetScrollView/PetButton"),
        [this](Handle<Node>, int key, int entry) { InitItemFunc(key, entry); });
    for (std::uint32_t key = 0; key < kCellCount; ++key) {
        const auto cell = MakeRef<PetComputerGridItem>(
            PetComputerGridItem::PetAction{this, &PetComputerContainer::onSelectedPet},
            PetComputerGridItem::PetAction{this, &PetComputerContainer::onUnSelectedPet});
        // Clear touches the nodes that Init binds, so it can run only once Add has given the cell
        // its node.
        multiRowWrapContent->Add(key, cell)->Clear();
    }
    for (const char* unused : {"SelectSprite", "BatchReleaseButton", "OKReleaseButton"}) {
        ShowIfPresent(unused, false);
    }
    teamPetContainer = MakeRef<TeamPetContainer>(BindNode("PetTeamContainer"), false);
    if (computerButton) {
        UILogicToolMgr::Instance().SetButtonEvent(computerButton, {this, [this] { ToggleByButton(); }});
    }
    OnClick("BgSprite/BgSprite/BlurButton", [this] { SetVisible(false, false); });
    OnClick("BatchConvertButton", [] { PetNewConvertUI::Instance().ShowBatch(); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "AddButton", {this, [this] { BuyStorage(); }}, MSG_PET_BAG_UNLOCK_RES);
    NetMgr::Instance().RegMsgAction(MSG_PET_BAG_UNLOCK_RES, this, [this] { Refresh(false); });
}

// The handler registered in the constructor captures this, so it has to be dropped before the
// object goes away.
void PetComputerContainer::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void PetComputerContainer::SetVisible(bool value, bool isByReinforce) {
    isReinforce = isByReinforce;
    for (const char* unused : {"SelectSprite", "OKReleaseButton"}) {
        ShowIfPresent(unused, false);
    }
    petFilterWidget->Reset();
    const bool isFull = value && !isByReinforce;
    ShowIfPresent("BgSprite/BgSprite", isFull);
    if (!isFull) {
        ShowIfPresent("BatchReleaseButton", false);
    }
    petInfoContainer->SetVisable(isFull);
    // The node goes active before Refresh runs, because Refresh returns at once while the panel is
    // hidden.
    parentGO->SetActive(value);
    needStar = 1;
    // Cleared before the rows are bound, so none of them comes up with an old mark.
    selectPetObjId = 0;
    if (value) {
        Refresh(true);
    }
    if (computerButton) {
        computerButton->SetInteractable(true);
    }
    parentGO->Parent()->SetLocalPosition(kPanelPlace);
    if (!value && onCloseAction) {
        // The copy keeps the callable alive should the call replace onCloseAction. With value
        // false, nothing after the call touches the members.
        const Action<> onClose = onCloseAction;
        onClose();
    }
    MsgEventType::PETNEWUI_COMPUTER_VISIBLE_STATE(value);
    if (value) {
        RefreshTeamContainer();
    }
}

// SetVisible comes first, as it sets needStar to 1, makes the button clickable and puts the panel
// at kPanelPlace; the lines after it override all three.
void PetComputerContainer::ShowByReinforce(std::uint32_t star) {
    SetVisible(true, true);
    if (computerButton) {
        computerButton->SetInteractable(false);
    }
    parentGO->Parent()->SetLocalPosition(kPickingPlace);
    isReinforce = true;
    needStar = star;
    // Only the cells as they stand: one bound later is enabled by its own refresh.
    for (const Ref<PetComputerGridItem>& cell : multiRowWrapContent->GetValues()) {
        const Pet& pet = cell->GetMsgPetInfo();
        if (!pet) {
            cell->Clear();
        } else if (PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId))) {
            // With needStar 3, a hatched pet of 3 stars stays bright, while a 3-star egg or a
            // 4-star pet is dimmed.
            cell->SetEnable(pet->star == needStar && !pet->isEgg);
        }
    }
}

void PetComputerContainer::Refresh(bool isResposition) {
    if (!IsVisible()) {
        return;
    }
    for (const char* unused : {"SelectSprite", "OKReleaseButton"}) {
        ShowIfPresent(unused, false);
    }
    // A re-open over an unchanged storage keeps its list: a full one takes some ten thousand comparisons.
    if (ListStorage()) {
        // Sorting goes through pointers so that lastListed stays in storage order, which
        // ListStorage compares against next time.
        std::vector<const ListedPet*> order;
        order.reserve(lastListed.size());
        for (const ListedPet& entry : lastListed) {
            order.push_back(&entry);
        }
        // The place breaks ties, so std::sort, which is not stable, still gives one order: of two
        // pets with equal keys at places 4 and 9, the one at 4 comes first.
        std::sort(order.begin(), order.end(), [](const ListedPet* lhs, const ListedPet* rhs) {
            return std::tie(lhs->key, lhs->place) < std::tie(rhs->key, rhs->place);
        });
        // Both are rebuilt in one pass and share one order: a row number indexes listedSlots, and
        // the slot found there looks up petDict.
        petDict.clear();
        listedSlots.clear();
        for (const ListedPet* entry : order) {
            petDict.Set(entry->slot, entry->pet);
            listedSlots.push_back(entry->slot);
        }
    }
    // The first number counts the pets that pass the filter: 40 listed out of 120 stored, with
    // room for 200, reads 40/200.
    numberLabel->SetText(Format("{0}/{1}", petDict.Count(),
                                ValueMgr::Instance().GetValueNumber(eValueType::eVT_PetBagCapacity)));
    multiRowWrapContent->GetMRWContent()->SetPetListRows(petDict.Count());
    if (isResposition) {
        multiRowWrapContent->ScrollToPos(kListTop, {});
        multiRowWrapContent->RePositionAndBind(this);
    } else {
        multiRowWrapContent->BindRows(this);
    }
    // Only rows bound from now on mark the pet clicked last.
    for (const Ref<PetComputerGridItem>& cell : multiRowWrapContent->GetValues()) {
        cell->SetCheck(false);
    }
}

// Walks the storage once and compares it with lastListed entry by entry. While they agree nothing
// is written; the first difference cuts lastListed there and the rest is appended. With A, B, C
// listed before and B gone now, A matches, C differs from B, the list is cut to A, and C is added.
bool PetComputerContainer::ListStorage() {
    // Another choice makes every kept verdict void. After the clear, the resize below fills the
    // vector with empty entries, which Passes takes as not yet filtered.
    if (!petFilterWidget->HasChoice(filteredBy)) {
        filteredBy = petFilterWidget->GetChoice();
        filtered.clear();
    }
    const auto& stored = PetMgr::Instance().GetBagAllPetInfo();
    filtered.resize(stored.Count());
    std::size_t place = 0;
    std::size_t listed = 0;
    bool changed = false;
    for (const auto& [slot, pet] : stored) {
        // The place advances for every stored pet, passed or not, so it stays the index into
        // filtered, while listed counts only those that pass.
        if (!Passes(place++, pet)) {
            continue;
        }
        const PetFilterWidget::SortKey key = petFilterWidget->SortKeyOf(pet);
        if (!changed && listed < lastListed.size()) {
            const ListedPet& last = lastListed[listed];
            // The key is compared too, so a pet that keeps its slot but whose sort key has moved
            // still counts as a change.
            if (last.key == key && last.slot == slot && last.pet == pet) {
                ++listed;
                continue;
            }
        }
        if (!changed) {
            changed = true;
            lastListed.resize(listed);
        }
        lastListed.push_back({key, listed++, slot, pet});
    }
    // Catches a list that only lost its tail: A, B, C before and A, B now match twice, leaving
    // listed at 2 against a size of 3. After an earlier change the two are equal.
    if (listed != lastListed.size()) {
        changed = true;
        lastListed.resize(listed);
    }
    return changed;
}

// A removed pet shifts the ones behind it to other places, so a kept verdict counts only if the
// species agrees. That suffices, because the filter is given nothing of the pet but its species
// row.
bool PetComputerContainer::Passes(std::size_t place, const Ref<MSG::MsgPetInfo>& pet) {
    const std::optional<FilteredPet>& kept = filtered[place];
    return kept && kept->species == pet->petCfgId ? kept->passes : FilterAgain(place, pet);
}

// A species without a row is looked up again each time, as its miss is logged.
bool PetComputerContainer::FilterAgain(std::size_t place, const Ref<MSG::MsgPetInfo>& pet) {
    std::optional<FilteredPet>& kept = filtered[place];
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId));
    const bool passes = petFilterWidget->Filter(species);
    kept.reset();
    if (species) {
        kept = FilteredPet{pet->petCfgId, passes};
    }
    return passes;
}

void PetComputerContainer::RefreshTeamContainer() {
    teamPetContainer->Refresh();
}

void PetComputerContainer::onTeamInfoUpdate() {
    RefreshTeamContainer();
    petInfoContainer->onTeamInfoUpdate();
}

void PetComputerContainer::RefrePetInfoContainer(ePetContainerType container, std::uint32_t slot) {
    petInfoContainer->Refresh(container, slot);
    if (container == ePetContainerType::ePCT_TeamContainer) {
        teamPetContainer->SetSelect(static_cast<int>(slot));
    }
}

void PetComputerContainer::OnSystemFunctionUpdateAction() {
    if (computerButton) {
        computerButton->GetNode()->SetActive(
            FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_Computer));
    }
}

// The slot is turned into an object id through petDict, so a slot that is not listed changes
// nothing.
void PetComputerContainer::UnCheck(std::uint32_t slot) {
    const Pet pet = petDict.Get(slot);
    if (!pet) {
        return;
    }
    for (const Ref<PetComputerGridItem>& cell : multiRowWrapContent->GetValues()) {
        if (cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petObjId == pet->petObjId) {
            cell->SetCheck(false);
        }
    }
}

Ref<PetComputerGridItem> PetComputerContainer::GetFirstGridItem() const {
    return multiRowWrapContent->GetValues().Find(
        [](const Ref<PetComputerGridItem>& cell) { return static_cast<bool>(cell->GetMsgPetInfo()); });
}

// Searches the cells, not petDict, so a listed pet that is scrolled out of them is not found.
Ref<PetComputerGridItem> PetComputerContainer::GetPetItemByCfgId(std::uint32_t petCfgId) const {
    return multiRowWrapContent->GetValues().Find([petCfgId](const Ref<PetComputerGridItem>& cell) {
        return cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petCfgId == petCfgId;
    });
}

// Counts from 1 over the cells in their own order: with species 5, 201, 7 and 201 bound, target 2
// gives the fourth cell. A target above the number of such pets bound gives null.
Handle<Node> PetComputerContainer::GetTotemsWidget(int target) const {
    int count = 0;
    for (const Ref<PetComputerGridItem>& cell : multiRowWrapContent->GetValues()) {
        count += cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petCfgId == kTotemSpecies ? 1 : 0;
        if (count == target) {
            return cell->GetSceneNode();
        }
    }
    return nullptr;
}

std::uint32_t PetComputerContainer::GetSelectIndex() const {
    for (const auto& [key, cell] : multiRowWrapContent->GetAllItem()) {
        if (cell->IsCheck()) {
            return key;
        }
    }
    return 0;
}

// The cells that show entries past the end are hidden; a later binding shows them again.
void PetComputerContainer::InitItemFunc(int key, int entry) {
    const Ref<PetComputerGridItem> cell = multiRowWrapContent->GetValue(static_cast<std::uint32_t>(key));
    if (!cell) {
        return;
    }
    if (entry < 0 || entry >= listedSlots.Count()) {
        // Clearing takes the pet out of the cell, so the searches over all cells pass it by.
        cell->Clear();
        cell->SetVisible(false);
        return;
    }
    const std::uint32_t slot = listedSlots[entry];
    const Pet pet = petDict.Get(slot);
    cell->SetVisible(true);
    cell->Refresh(slot, pet, ePetUIComputerSortType::ePUICST_Level);
    // Comes after the refresh, which takes the mark off. Going by object id lets the mark follow
    // the pet into another cell; 0 stands for nothing selected.
    cell->SetCheck(selectPetObjId != 0 && pet->petObjId == selectPetObjId);
}

void PetComputerContainer::ToggleByButton() {
    if (IsInGym()) {
        return HintsUI::Instance().ShowByMsgId("PetUI_InGym_NoOpenComputer");
    }
    // Tested before SetVisible flips the state, so the sound plays on opening only.
    if (!IsVisible()) {
        SoundMgr::Instance().PlaySFX("SFX_OPEN_COMPUTER");
    }
    SetVisible(!IsVisible(), false);
}

void PetComputerContainer::onSelectedPet(std::uint32_t slot, Ref<MSG::MsgPetInfo> pet) {
    PetExtraValueMgr::Instance().FillPetExtraVal(pet);
    selectPetObjId = pet->petObjId;
    // In picking mode the pet goes to the reinforcement module, if there is one, and SelectPetInfo
    // is not called.
    if (isReinforce) {
        if (const auto merge = PetNewUI::Instance().GetPetUIInfoModule<PetReinforceInfoModule>()) {
            merge->BagPetClicked(slot, pet);
        }
        return MarkSelected();
    }
    MarkSelected();
    PetNewUI::Instance().SelectPetInfo(ePetContainerType::ePCT_BagContainer, slot);
}

// The cell has cleared its own mark; the pet window keeps its selection.
void PetComputerContainer::onUnSelectedPet(std::uint32_t, Ref<MSG::MsgPetInfo>) {}

// Rewrites the mark of each cell, so the one marked before loses it without being tracked.
void PetComputerContainer::MarkSelected() {
    for (const Ref<PetComputerGridItem>& cell : multiRowWrapContent->GetValues()) {
        cell->SetCheck(cell->GetMsgPetInfo() && cell->GetMsgPetInfo()->petObjId == selectPetObjId);
    }
}

void PetComputerContainer::BuyStorage() {
    PetMgr& pets = PetMgr::Instance();
    if (pets.GetBagCapacity() == pets.GetMaxBagCapacity()) {
        return MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                                     MsgCfgTool::GetMessage("PetComputerContainer_0"));
    }
    const std::uint32_t cost = ConstValueTool::GetUInValue("PetBagUnlock_CostDiamond");
    const std::uint32_t gained = ConstValueTool::GetUInValue("PetBagUnlock_GetGrid");
    // The cost travels with the callback, so the check after the answer uses the price that the
    // player was shown.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("PetComputerContainer_1", cost, gained),
                                          {this, [this, cost] { OnBuyConfirmed(cost); }});
}

void PetComputerContainer::OnBuyConfirmed(std::uint32_t cost) {
    // An exact amount is enough: 50 diamonds pay a cost of 50. The capacity label is redrawn when
    // MSG_PET_BAG_UNLOCK_RES arrives and the constructor's handler refreshes the panel.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) >= cost) {
        return PetMgr::Instance().PetBagUnlcokReq();
    }
    // The yes/no box is still closing.
    CoDelegator::Coroutine({this, [] {
                                MessageBoxUI::Instance().ShowMsgBoxUI(
                                    eMessageBoxType::eMBT_Ok,
                                    MsgCfgTool::GetMessage("HonorPvpUI_LackDiamond"));
                            }});
}

}  // namespace wm
