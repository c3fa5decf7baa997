#pragma once

#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;

/// A pop-up that explains an ability. Its owner shows it; a tap beside it hides it.
class PetAbilityMoreInfoContainer : public UIView {
public:
    explicit PetAbilityMoreInfoContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }

    /// No pet, or an ability that the table lacks, changes nothing.
    void ShowPetAbility(const Ref<MSG::MsgPetInfo>& pet);
    void ShowPetAbility(ePetAbilityType type);

private:
    Handle<Label> abilityNameLabel;
    Handle<Label> abilityInfoLabel;
};

}  // namespace wm
