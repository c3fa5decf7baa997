/*
 * Shows the pets a player can pick as a hatching parent, as a team row and a scrolling storage
 * list. A cell keeps the pet and slot of its last refresh, and a click hands both, with the
 * container type, to the select action given from outside. The storage list is rebuilt by its
 * Refresh, which also runs when the sort changes: it collects the pets, drops outdated cells,
 * refreshes the rest, then pads with blanks.
 */
#include "pets/acquisition/hatch_select_pet_lists.h"

#include <algorithm>

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "pets/acquisition/pet_pick_sort.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/widgets/pet_icon_widget.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {
namespace {

constexpr Vec3 kSpringPosition{1, -4, 0};
constexpr float kSpringStrength = 50;

bool HasSpecies(const MSG::MsgPetInfo& pet) {
    return static_cast<bool>(PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false));
}

// Fillers take keys from the top of the 32-bit range downwards, which no pet id uses.
std::uint64_t FillerKey(int cellsBefore, int filler) {
    // The cast to 32 bits comes before the widening to 64, so the negative number wraps to just
    // below 4294967296 and leaves the upper half zero. With 3 cells before, filler 0 gives -5,
    // hence key 4294967291.
    return static_cast<std::uint32_t>(-2 - cellsBefore - filler);
}

}  // namespace

HatchSelectPetTeamWidget::HatchSelectPetTeamWidget(Handle<Node> node, HatchPetSelectAction onSelect)
    : UIView(std::move(node)), onSelect(std::move(onSelect)) {
    petIconWidget = MakeRef<PetIconWidget>(parentGO, true);
    selectedSprite = BindNode("SelectedSprite");
    lockSprite = BindNode("LockSprite");
    lockSprite->SetActive(false);
    OnClick({}, [this] { Click(); });
}

void HatchSelectPetTeamWidget::Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet) {
    // Starts from a cleared widget and then reads pet, which must not be null. The selection
    // sprite stays as it was; SetSelected alone changes it.
    Clear();
    lockSprite->SetActive(pet->isLock);
    petIconWidget->Refresh(pet);
    msgPetInfo = pet;
    index = slot;
}

void HatchSelectPetTeamWidget::Clear() {
    msgPetInfo = nullptr;
    index = 0;
    petIconWidget->Clear();
    lockSprite->SetActive(false);
}

void HatchSelectPetTeamWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

// Also called from code to choose the first team pet. A cleared widget has no pet, so the call
// then does nothing.
void HatchSelectPetTeamWidget::Click() {
    if (msgPetInfo && onSelect) {
        onSelect(ePetContainerType::ePCT_TeamContainer, index, msgPetInfo);
    }
}

void HatchSelectPetComputerGridItem::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    petIconWidget = MakeRef<PetIconWidget>(parentGO, false);
    markSprite = BindNode("MarkSprite");
    lockSprite = BindNode("LockSprite");
    markSprite->SetActive(false);
    // Reads the members at the time of the click, because the pet and the action arrive later,
    // through Refresh.
    OnClick({}, [this] {
        if (msgPetInfo && onSelect) {
            onSelect(ePetContainerType::ePCT_BagContainer, index, msgPetInfo);
        }
    });
}

void HatchSelectPetComputerGridItem::Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot,
                                             eHatchSelectPetSortType sortType, HatchPetSelectAction select) {
    msgPetInfo = pet;
    onSelect = std::move(select);
    if (!pet || !HasSpecies(*pet)) {
        return;
    }
    index = slot;
    lockSprite->SetActive(pet->isLock);
    petIconWidget->Refresh(pet);
    SetName(SortName(*pet, sortType));
}

// Dropping the pet is what makes a blank cell ignore clicks.
void HatchSelectPetComputerGridItem::Empty() {
    markSprite->SetActive(false);
    lockSprite->SetActive(false);
    msgPetInfo = nullptr;
    index = 0;
    petIconWidget->Clear();
    SetName(kEmptyName);
}

void HatchSelectPetComputerGridItem::SetCheck(bool checked) {
    markSprite->SetActive(checked);
}

std::string HatchSelectPetComputerGridItem::SortName(const MSG::MsgPetInfo& pet,
                                                     eHatchSelectPetSortType sortType) {
    return PetPickSortName(pet, sortType);
}

HatchSelectPetComputerContainer::HatchSelectPetComputerContainer(Handle<Node> node,
                                                                 HatchPetSelectAction onSelect)
    : UIView(std::move(node)), onSelect(std::move(onSelect)) {
    sortLabel = Bind<Label>("SortTitleLabel/SortButton/SortLabel");
    // The handler ignores the value it is given, since Refresh asks the chooser for the current
    // sort itself.
    sortContainer = MakeRef<HatchSelectPetSortContainer>(
        BindNode("SortTitleLabel/Container"),
        Action<eHatchSelectPetSortType>(this, [this](eHatchSelectPetSortType) { Refresh(); }));
    sortContainer->SetVisible(false);
    OnClick("SortTitleLabel/SortButton", [this] { sortContainer->SetVisible(true); });
    allPetItemGrid = MakeRef<UIGridTemplate<std::uint64_t, HatchSelectPetComputerGridItem>>(
        Bind<Grid>("PetScrollView/Grid"), BindNode("PetScrollView/Grid/PetButton"));
}

void HatchSelectPetComputerContainer::Refresh() {
    const eHatchSelectPetSortType sortType = sortContainer->GetSortType();
    sortLabel->SetText(
        MsgCfgTool::GetMessage(Format("PetUI_Computer_SortType{0}", static_cast<int>(sortType))));
    List<std::pair<std::uint32_t, Ref<MSG::MsgPetInfo>>> pets;
    for (const auto& [slot, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
        if (pet && !pet->isEgg) {
            pets.push_back({slot, pet});
        }
    }
    List<std::uint64_t> keys;
    for (const auto& [slot, pet] : pets) {
        keys.push_back(pet->petObjId);
    }
    // The keys hold pets alone, so this removes the cells of departed pets and also the fillers of
    // the last run. Cells of pets still present keep their mark, so a change of sort does not lose
    // the selection.
    allPetItemGrid->DeleteNoInList(keys);
    for (const auto& [slot, pet] : pets) {
        allPetItemGrid->GetOrAdd(pet->petObjId)->Refresh(pet, slot, sortType, onSelect);
    }
    AddFillers();
    allPetItemGrid->SpringBegin(kSpringPosition, kSpringStrength);
    allPetItemGrid->RePositionNow();
}

void HatchSelectPetComputerContainer::AddFillers() {
    // Taken once before the loop, so that the keys run down without a gap. With 3 pets, 17 fillers
    // get the keys 4294967291 to 4294967275; 20 or more pets need none.
    const int cellsBefore = allPetItemGrid->GetCount();
    for (int filler = 0; allPetItemGrid->GetCount() < kLeastCells; ++filler) {
        allPetItemGrid->GetOrAdd(FillerKey(cellsBefore, filler))->Empty();
    }
}

void HatchSelectPetComputerContainer::Clear() {
    allPetItemGrid->RemoveAll();
}

void HatchSelectPetComputerContainer::MarkSelected(std::uint32_t slot, bool inStorage) {
    for (const Ref<HatchSelectPetComputerGridItem>& cell : allPetItemGrid->GetValues()) {
        // Slot 0 is never marked, because blank cells carry index 0 and would all light up. With
        // inStorage false the marks go off, which is how a team choice clears this list.
        cell->SetCheck(inStorage && cell->GetIndex() == slot && slot != 0);
    }
}

int HatchSelectPetComputerContainer::GetCellCount() const {
    return allPetItemGrid->GetCount();
}

}  // namespace wm
