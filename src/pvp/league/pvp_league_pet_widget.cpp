/*
 * Draws a team into six fixed slots: PvpTeamSlots hands each slot widget its pet or null, and the
 * widget fills or clears its icon while its own node stays shown.
 */
#include "pvp/league/pvp_league_pet_widget.h"

#include "engine/base/format.h"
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
    // Undoes an earlier SetVisible(false), so a hidden slot comes back on any refresh, even one
    // for null.
    parentGO->SetActive(true);
}

PvpTeamSlots::PvpTeamSlots(Handle<Node> node, const Action<>& onClick) : UIView(std::move(node)) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        slots.push_back(MakeRef<PvpLeaguePetWidget>(BindNode(Format("PetButton{0}", slot)), onClick));
    }
}

void PvpTeamSlots::Refresh(const List<Ref<MSG::MsgPetInfo>>& pets) {
    // A team of two pets fills slots 0 and 1; slots 2 to 5 get null, which wipes pets left from a
    // longer team.
    for (int slot = 0; slot < kSlots; ++slot) {
        slots[slot]->Refresh(slot < pets.Count() ? pets[slot] : nullptr);
    }
}

}  // namespace wm
