#pragma once

#include <array>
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
class Sprite;

/// Hints of the growth tabs stand beside the pet.
void ShowGrowthHint(const std::string& text);

/// A stat's button on the training tab: an icon of the stat in the colour of the training stage, the
/// sub-stage as a badge, and the training level against its cap. It tells when the level of the pet it shows
/// has changed.
class PetTrainAttrWidget : public UIView {
public:
    /// By stat, and by training stage.
    static constexpr std::array SPRITENAME_BASE = {"XIN", "JIAN", "DUN", "DIAN", "D", "XIE"};
    static constexpr std::array SPRITENAME_SUFFIX = {"bai", "lv", "lan", "zi", "cheng"};

    PetTrainAttrWidget(Handle<Node> node, ePetValueType stat, Action<ePetValueType> onClick);

    void SetOnLvUp(Action<ePetValueType> action) { onLvUp = std::move(action); }
    void Refresh(const Ref<MSG::MsgPetInfo>& pet);
    void SetSelect(bool selected);
    void PlayEffect();

    /// "{stat}_{stage}", for stats 1 to 6 and stages 1 to 5; empty outside them.
    static std::string SpriteName(ePetValueType stat, std::uint32_t stage);

private:
    ePetValueType attrType;
    Handle<Sprite> iconSprite;
    Handle<Node> rankLabelContainer;
    Handle<Label> rankLabel;
    Handle<Label> lvLabel;
    Handle<Node> selectSprite;
    Action<ePetValueType> onLvUp;
    std::uint64_t petObjId = 0;
    std::uint32_t prevLv = 0;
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
