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
class PetInfo;
class ProgressBar;
class Sprite;

/// One pet card of the pet chooser: a team pet, or one of the player's pets in a battle, with its health and
/// status, and a mark while it is the chosen one.
class PetItemUseWidget : public UIView {
public:
    PetItemUseWidget(Handle<Node> node, Action<> onClick);

    void Refresh(const Ref<PetInfo>& fightPet);
    /// The slot counts from 1; a slot of 0 is an empty card.
    void Refresh(std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet, bool carry);
    void Clear();
    void SetSelected(bool selected);
    void SetVisible(bool visible);

    std::uint32_t getIndex() const { return bagIndex; }
    bool IsCarry() const { return isCarry; }
    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return fieldPetInfo; }
    const Ref<PetInfo>& GetFightPet() const { return fightPetInfo; }

private:
    void ShowHp(std::uint32_t hp, std::uint32_t fullHp);

    Handle<Sprite> petSprite;
    Handle<Label> titleLabel;
    Handle<Label> lvLabel;
    Handle<Sprite> statusSprite;
    Handle<Node> selectedSprite;
    Handle<ProgressBar> hpProgressBar;
    Handle<Label> hpLabel;
    Ref<MSG::MsgPetInfo> fieldPetInfo;
    Ref<PetInfo> fightPetInfo;
    std::uint32_t bagIndex = 0;
    bool isCarry = true;
};

}  // namespace wm
