/*
 * Shows the player's pets in a scrolling list and hands a tapped pet to the formation that the
 * window is editing. A refresh filters and sorts the collection into petDict, sizes the scroll
 * content from it and then binds the cells, which read their pet back out of petDict by position.
 * That order matters, since a cell bound earlier would show the previous list.
 */
#include "battle/team/common_all_pet_container.h"

#include "battle/team/common_formation_ui.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

// Cells are reused while scrolling, so this bounds the cells built and not the pets listed.
constexpr int kCellCount = 30;
constexpr float kSpringStrength = 50;
// The list's resting place and clip, where the layout puts it.
constexpr Vec3 kListTop{-682, -79, 0};
constexpr Vec2 kListTopClip{0, -5};

// Callers use the result unchecked, so the window must hold a formation before the list is
// refreshed or tapped.
Ref<CommonFormationInfo> EditedFormation() {
    return CommonFormationUI::Instance().GetFormationInfo();
}

}  // namespace

CommonAllPetContainer::CommonAllPetContainer(Handle<Node> node) : UIView(node) {
    const Handle<Node> cellTemplate = BindNode("PetScrollView/PetButton");
    cellTemplate->SetActive(false);
    itemGrid = Bind<Grid>("PetScrollView/Grid");
    petWrapContent = MakeRef<UIMultiRowWrapContentTemplate<int, PetIconWidgetMultiRowWrapWidget>>(
        Bind<MultiRowWrapContent>("PetScrollView/WrapContent"), cellTemplate,
        [this](Handle<Node>, int key, int entry) { wrapInitFunc(key, entry); });
    for (int key = 0; key < kCellCount; ++key) {
        petWrapContent->Add(key, MakeRef<PetIconWidgetMultiRowWrapWidget>(false, &onPetButtonClick))->Clear();
    }
    petFilterWidget = MakeRef<PetFilterWidget>(node, [this] { Refresh(false); }, [this] { Refresh(true); });
    petFilterWidget->SetUIGridSortor(itemGrid, true);
    OnClick("PetScrollView/PetButton", [] {});
}

void CommonAllPetContainer::OnPreOpen() {
    petFilterWidget->Reset();
}

void CommonAllPetContainer::Refresh(bool reposition) {
    if (reposition) {
        // The collection is read only here; a refresh in place filters the pets fetched before.
        allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
    }
    petDict = allPetInfos.FindAll([this](const Pet& pet) { return IsListed(pet); });
    // Strictly below zero, so that of two equal pets neither claims to come first.
    petDict.Sort([this](const Pet& lhs, const Pet& rhs) { return petFilterWidget->Compare(lhs, rhs) < 0; });
    petWrapContent->GetMRWContent()->SetPetListRows(petDict.Count());
    if (reposition) {
        petWrapContent->SpringBeginDefault(kSpringStrength);
        petWrapContent->RePositionNow();
    }
    petWrapContent->BindRows(this);
    if (reposition) {
        petFilterWidget->SetSortContainerVisible(false);
        itemGrid->GetNode()->Parent()->Get<ScrollView>()->ScrollTo(kListTop, kListTopClip);
    }
    itemGrid->Reposition();
}

bool CommonAllPetContainer::IsListed(const Pet& pet) const {
    // Without `onAdd`, the opener's check sends its own request, so it is asked only at a tap.
    const Ref<CommonFormationInfo> info = EditedFormation();
    // With onAdd set, customAddLimit runs for pets at each refresh and hides those it refuses, so
    // it must be free of side effects.
    return !pet->isEgg && (!info->onAdd || !info->customAddLimit || info->customAddLimit(pet)) &&
           petFilterWidget->Filter(pet);
}

// A cell past the last pet is hidden; the icon shows its node again when it gets one.
void CommonAllPetContainer::wrapInitFunc(int key, int entry) {
    const Ref<PetIconWidgetMultiRowWrapWidget> cell = petWrapContent->GetValue(key);
    // The key picks the reused cell, the entry the place in petDict: with 32 pets, entry 31 is
    // filled and entry 32 hidden.
    if (!petDict.HasIndex(entry)) {
        cell->Clear();
        cell->SetVisible(false);
        return;
    }
    const Pet pet = petDict[entry];
    cell->RefreshCustom(pet, EditedFormation()->Contains(pet), false);
}

// A tap on a marked pet takes it out, because AddPet turns into a removal for members.
void CommonAllPetContainer::onPetButtonClick(Ref<MSG::MsgPetInfo> pet) {
    EditedFormation()->AddPet(pet);
}

}  // namespace wm
