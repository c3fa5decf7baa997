/*
 * Binds six pet icons to the nodes PetButton1 to PetButton6 and reports taps by slot number:
 * pets[0] shows in PetButton1, whose tap reports 1. A refresh clears all icons first, so a short
 * team leaves the rest blank.
 */
#include "pets/widgets/player_pet_team_widget.h"

#include "engine/base/format.h"
#include "pets/widgets/pet_icon_widget.h"

namespace wm {

PlayerPetTeamWidget::PlayerPetTeamWidget(Handle<Node> node, SelectAction onSelectPetAction)
    : UIView(std::move(node)), onSelectPetAction(std::move(onSelectPetAction)) {
    for (std::uint32_t slot = 1; slot <= kSlots; ++slot) {
        const std::string path = Format("PetButton{0}", slot);
        petIconWidgetList.push_back(MakeRef<PetIconWidget>(BindNode(path), false));
        OnClick(path, [this, slot] {
            if (this->onSelectPetAction) {
                // Called through a copy, which outlives the member if the handler destroys this
                // view.
                const SelectAction select = this->onSelectPetAction;
                select(slot, true);
            }
        });
    }
}

void PlayerPetTeamWidget::Refresh(const List<Ref<MSG::MsgPetInfo>>& pets) {
    Clear();
    for (int slot = 0; slot < kSlots && pets.HasIndex(slot); ++slot) {
        petIconWidgetList[slot]->Refresh(pets[slot]);
    }
}

void PlayerPetTeamWidget::Clear() {
    for (const Ref<PetIconWidget>& icon : petIconWidgetList) {
        icon->Clear();
    }
}

}  // namespace wm
