#pragma once

#include <cstdint>

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "pets/pet_enums.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class Label;
class RewardItemWidget;

/// Hints of the growth tabs stand beside the pet.
void ShowGrowthHint(const std::string& text);

/// A stat's button on the training tab, with its training level. It tells when the level of the pet it shows
/// has changed.
class PetTrainAttrWidget : public UIView {
public:
    PetTrainAttrWidget(Handle<Node> node, ePetValueType stat, Action<ePetValueType> onClick);

    void SetOnLvUp(Action<ePetValueType> action) { onLvUp = std::move(action); }
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetSelect(bool selected);
    void PlayEffect();

private:
    ePetValueType stat;
    Handle<Label> lvLabel;
    Action<ePetValueType> onLvUp;
    std::uint64_t shownPetId = 0;
    std::uint32_t shownLevel = 0;
};

/// A training item, greyed with a plus while the bag holds none.
class PetTrainItemWidget : public UIView {
public:
    PetTrainItemWidget(Handle<Node> node, Action<std::uint32_t> onClick);

    void Refresh(std::uint32_t id);
    void Clear();
    bool HasItem() const;

private:
    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Node> addSprite;
    Handle<Node> maskingSprite;
    std::uint32_t itemId = 0;
};

}  // namespace wm
