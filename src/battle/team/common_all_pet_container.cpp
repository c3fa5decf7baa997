#include "battle/team/common_all_pet_container.h"

#include "battle/team/common_formation_ui.h"
#include "pets/lists/pet_filter_widget.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

using Pet = Ref<MSG::MsgPetInfo>;

constexpr int kCellCount = 30;
constexpr float kSpringStrength = 50;

Ref<CommonFormationInfo> EditedFormation() {
    return CommonFormationUI::Instance().GetFormationInfo();
}

}  // namespace

CommonAllPetContainer::CommonAllPetContainer(Handle<Node> node) : UIView(node) {
    petWrapContent = MakeRef<UIMultiRowWrapContentTemplate<int, PetIconWidgetMultiRowWrapWidget>>(
        Bind<MultiRowWrapContent>("PetScrollView/WrapContent"), BindNode("PetScrollView/PetButton"),
        [this](Handle<Node>, int key, int entry) { FillCell(key, entry); });
    const auto onClick = [](Pet pet) { EditedFormation()->AddPet(pet); };
    for (int key = 0; key < kCellCount; ++key) {
        petWrapContent->Add(key, MakeRef<PetIconWidgetMultiRowWrapWidget>(false, onClick));
    }
    petFilterWidget = MakeRef<PetFilterWidget>(node, [this] { Refresh(false); }, [this] { Refresh(true); });
}

void CommonAllPetContainer::OnPreOpen() {
    petFilterWidget->Reset();
}

void CommonAllPetContainer::Refresh(bool reposition) {
    if (reposition) {
        allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
    }
    listedPets = allPetInfos.FindAll([this](const Pet& pet) { return IsListed(pet); });
    listedPets.Sort(
        [this](const Pet& lhs, const Pet& rhs) { return petFilterWidget->Compare(lhs, rhs) < 0; });
    petWrapContent->GetMRWContent()->SetPetListRows(listedPets.Count());
    if (reposition) {
        petFilterWidget->SetSortContainerVisible(false);
        petWrapContent->SpringBeginDefault(kSpringStrength);
        petWrapContent->RePositionNow();
    }
    petWrapContent->GetMRWContent()->Refresh();
}

bool CommonAllPetContainer::IsListed(const Pet& pet) const {
    // Without `onAdd`, the opener's check sends its own request, so it is asked only at a tap.
    const Ref<CommonFormationInfo> info = EditedFormation();
    return !pet->isEgg && (!info->onAdd || !info->customAddLimit || info->customAddLimit(pet)) &&
           petFilterWidget->Filter(pet);
}

// A cell past the last pet is hidden; the icon shows its node again when it gets one.
void CommonAllPetContainer::FillCell(int key, int entry) {
    const Ref<PetIconWidgetMultiRowWrapWidget> cell = petWrapContent->GetValue(key);
    if (!listedPets.HasIndex(entry)) {
        cell->Clear();
        cell->SetVisible(false);
        return;
    }
    const Pet pet = listedPets[entry];
    cell->RefreshCustom(pet, EditedFormation()->Contains(pet), false);
}

}  // namespace wm
