#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class PetIconWidget;
class PetInfo;
class ProgressBar;

/// One pet of the pet chooser: a team pet, or one of the player's pets in a battle.
class PetItemUseWidget : public UIView {
public:
    PetItemUseWidget(Handle<Node> node, Action<PetItemUseWidget&> onClick);

    /// The slot counts from 1; a slot of 0 is an empty cell.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t slot);
    void Refresh(const Ref<PetInfo>& fightPet);
    void Clear();

    std::uint32_t GetSlot() const { return slot; }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return fieldPet; }
    const Ref<PetInfo>& GetFightPet() const { return fightPet; }

private:
    void ShowHp(std::uint32_t hp, std::uint32_t fullHp);

    Ref<PetIconWidget> petIcon;
    Handle<Label> nameLabel;
    Handle<Label> lvLabel;
    Handle<ProgressBar> hpBar;
    Ref<MSG::MsgPetInfo> fieldPet;
    Ref<PetInfo> fightPet;
    std::uint32_t slot = 0;
};

}  // namespace wm
