#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "items/reward_item.h"
#include "ui/framework/ui_view.h"
#include "ui/widgets/switch_around_tool.h"

namespace MSG {
struct MsgActivityRewardItem;
}  // namespace MSG

namespace wm {

class Button;
class Grid;
class Label;
class RewardItemWidget;
class Sprite;

/// The base of the wheel's parts: a node to show or hide, and a redraw.
class LuckPoolBaseWidget : public UIView {
public:
    explicit LuckPoolBaseWidget(Handle<Node> node) : UIView(std::move(node)) {}

    virtual void SetVisible(bool visible);
    virtual void Refresh() {}
};

/// One of the sixteen prizes on the wheel; the running highlight lights it as it passes.
class LuckPoolWheelItem : public UIView, public ISwitchObject {
public:
    explicit LuckPoolWheelItem(Handle<Node> node);

    void Refresh(Ref<MSG::MsgActivityRewardItem> row);
    int GetItemId() const;
    Ref<RewardItem> GetRewardItem() const { return rewardItem; }

    void OnSwitchIn() override;
    void OnSwitchOut() override;

private:
    Ref<MSG::MsgActivityRewardItem> atyRewardItem;
    Ref<RewardItem> rewardItem;
    Ref<RewardItemWidget> rewardItemWidget;
    Handle<Label> itemName;
    Handle<Node> blinkObject;
};

/// The wheel and the highlight's way around it.
class LuckPoolWheelWidget : public LuckPoolBaseWidget {
public:
    static constexpr int kItemCount = 16;
    static constexpr int kFirstTurns = 3;

    explicit LuckPoolWheelWidget(Handle<Node> node);

    void Refresh() override;

    /// Three turns to the first prize, then straight on from each prize to the next.
    List<Ref<ISwitchAround>> CaclMotionList(const List<std::uint32_t>& rewardIds,
                                            Action<int, Ref<ISwitchObject>> onFinish) const;
    Ref<ISwitchAround> CalcSwitchAround(std::uint32_t beginId, std::uint32_t endId, int turns,
                                        Action<int, Ref<ISwitchObject>> onFinish) const;
    List<Ref<ISwitchObject>> ConcatWheelItemList(std::uint32_t beginId, std::uint32_t endId, int turns) const;
    void HideBlinkObject();

    /// An ease-out curve that the spin does not use.
    static float GetCardioSpeed(float t);

    const float timeScale = 1.0F / 3;

private:
    int PositionOf(std::uint32_t id) const;

    List<Ref<LuckPoolWheelItem>> wheelItemList;
};

/// The luck points, today's draws and the two draw buttons.
class LuckPoolButtonWidget : public LuckPoolBaseWidget {
public:
    LuckPoolButtonWidget(Handle<Node> node, Action<> onLeaveForCharge);

    void Refresh() override;
    void OnDrawClick(std::uint32_t need);

private:
    Handle<Sprite> luckPointSp1;
    Handle<Sprite> luckPointSp2;
    Handle<Sprite> luckPointSp3;
    Handle<Label> dailyLimit;
    Handle<Label> remainCount;
    Handle<Button> onceButton;
    Handle<Button> tenButton;
    Handle<Node> onceRedpoint;
    Handle<Node> tenRedpoint;
    Action<> leaveForCharge;
};

/// The wheel and its buttons.
class LuckPoolLeftContainer : public UIView {
public:
    LuckPoolLeftContainer(Handle<Node> node, Action<> onLeaveForCharge);

    void Refresh();

    Ref<LuckPoolWheelWidget> luckPoolWheelWidget;
    Ref<LuckPoolButtonWidget> luckPoolButtonWidget;
};

/// Five reward icons in a grid, filled one at a time as a highlight stops; the window shows none.
class LuckPoolRewardWidget : public LuckPoolBaseWidget {
public:
    static constexpr int kIconCount = 5;

    explicit LuckPoolRewardWidget(Handle<Node> node);

    void Refresh() override;
    void SetReward(int index, const Ref<RewardItem>& reward);
    void OnMoveFinish(int index, const Ref<ISwitchObject>& item);

private:
    Handle<Grid> itemGrid;
    List<Ref<RewardItemWidget>> rewardItemList;
};

}  // namespace wm
