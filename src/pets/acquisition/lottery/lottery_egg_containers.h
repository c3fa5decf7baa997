#pragma once

#include <cstdint>

#include "activities/activity_type.h"
#include "engine/base/list.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class Sprite;
class RewardItemWidget;
class CommonButtonBase;

/// The egg machines' top bar: the balance and its buy button, the featured prize, and the ways to the
/// preview, the rules, the line board, the store and the token conversion.
class LotteryEggTopContainer : public UIView {
public:
    explicit LotteryEggTopContainer(Handle<Node> node);

    void Refresh(eActivityType type);
    void OnConvertRes(std::uint32_t /*number*/);

private:
    void ShowFeatured(eActivityType type, float prizeId);
    void OnPlusClick();

    Handle<Label> coinLabel;
    Handle<Node> limitNode;
    Handle<Label> titleLabel;
    Handle<Label> timeLabel;
    Handle<Sprite> rareSprite;
    Handle<Label> itemNameLabel;
    Ref<RewardItemWidget> rewardWidget;
    Handle<Node> switchButton;
    eActivityType shownType = eActivityType::eATYT_PetLotteryEgg;
};

/// The four tabs, one for each machine; the pet machine's shows the free draw.
class LotteryEggBottomContainer : public UIView {
public:
    explicit LotteryEggBottomContainer(Handle<Node> node);

    void Refresh(eActivityType type);
    void SecondChange();

    /// Checks the locks and the activity before the row moves.
    static void SwitchLotteryEggMechine(eActivityType type);

private:
    void OnClickButton(Handle<Node> button);

    List<Ref<CommonButtonBase>> buttons;
    /// The selected tab's face: being unclickable alone does not show.
    List<Handle<Node>> selectedFaces;
};

}  // namespace wm
