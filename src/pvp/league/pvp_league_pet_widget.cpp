#include "pvp/league/pvp_league_pet_widget.h"

#include "pets/widgets/pet_icon_widget.h"

namespace wm {

PvpLeaguePetWidget::PvpLeaguePetWidget(Handle<Node> node, Action<> onClick) : UIView(std::move(node)) {
    petIconWidget = MakeRef<PetIconWidget>(BindNode("PetButton"), false);
    if (onClick) {
        OnClick({}, std::move(onClick));
    }
}

void PvpLeaguePetWidget::Refresh(const Ref<MSG::MsgPetInfo>& pet) {
    msgPetInfo = pet;
    if (pet) {
        petIconWidget->Refresh(pet);
    } else {
        petIconWidget->Clear();
    }
    petIconWidget->SetVisible(static_cast<bool>(pet));
    parentGO->SetActive(true);
}

}  // namespace wm
