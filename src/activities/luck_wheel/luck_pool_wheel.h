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
class Label;
class RewardItemWidget;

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
class LuckPoolWheelWidget : public UIView {
public:
    static constexpr int kItemCount = 16;
    static constexpr int kFirstTurns = 3;
    static constexpr float kTimeScale = 1.0F / 3;
    static constexpr float kStepSeconds = kTimeScale * 0.04F;
    static constexpr float kHoldSeconds = kTimeScale * 2;

    explicit LuckPoolWheelWidget(Handle<Node> node);

    void Refresh();

    /// Three turns to the first prize, then straight on from each prize to the next.
    List<Ref<ISwitchAround>> CaclMotionList(const List<std::uint32_t>& rewardIds,
                                            Action<int, Ref<ISwitchObject>> onFinish) const;
    List<Ref<ISwitchObject>> ConcatWheelItemList(std::uint32_t beginId, std::uint32_t endId, int turns) const;
    void HideBlinkObject();

private:
    int PositionOf(std::uint32_t id) const;

    List<Ref<LuckPoolWheelItem>> wheelItemList;
};

/// The luck points, today's draws and the two draw buttons.
class LuckPoolButtonWidget : public UIView {
public:
    explicit LuckPoolButtonWidget(Handle<Node> node, Action<> onLeaveForCharge);

    void Refresh();
    void OnDrawClick(std::uint32_t need);
    /// While a spin runs, the draw buttons take no tap.
    void SetResting(bool resting);

private:
    Handle<Label> luckPointLabel;
    Handle<Label> dailyLimit;
    Handle<Label> remainCount;
    Handle<Button> onceButton;
    Handle<Button> tenButton;
    Action<> leaveForCharge;
};

}  // namespace wm
