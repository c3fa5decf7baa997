#pragma once

#include "items/reward_item.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Label;
class RewardItemWidget;
class TweenPosition;

/// One toast: an icon and a name that rise to their row and fade.
class RewardFlyWidget : public UIView {
public:
    static constexpr std::uint32_t kRowCount = 6;

    explicit RewardFlyWidget(Handle<Node> node);

    /// Row 0 is the highest. The toast hides itself before it reports.
    void ShowRwd(const Ref<RewardItem>& reward, std::uint32_t row, Action<> onFinished);

private:
    Ref<RewardItemWidget> rwdItemWidget;
    Handle<Label> itemNameLabel;
    Handle<TweenPosition> tweenPos;
    Vec3 takeOff;
};

}  // namespace wm
