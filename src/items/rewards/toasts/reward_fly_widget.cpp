/*
 * Fills one toast and plays its tween. ShowRwd sets icon, name, colour and target row, restarts
 * the tweens, and on their finish hides the node and then calls the caller's action.
 */
#include "items/rewards/toasts/reward_fly_widget.h"

#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/tween/transform_tweens.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/visuals/tween_tool.h"

namespace wm {
namespace {

constexpr float kTopRowY = 300;
constexpr float kRowHeight = 60;

/// Rows up to this height appear in place.
constexpr float kHighestStillY = 125;

}  // namespace

// takeOff keeps the start point of the layout, because ShowRwd overwrites tweenPos->from. It reads
// through tweenPos, so it must stay declared after it.
RewardFlyWidget::RewardFlyWidget(Handle<Node> node)
    : UIView(std::move(node)),
      rwdItemWidget(MakeRef<RewardItemWidget>(BindNode("RwdItemButton"))),
      itemNameLabel(Bind<Label>("ItemNameLabel")),
      tweenPos(Bind<TweenPosition>()),
      takeOff(tweenPos->from) {}

// A null reward leaves the toast as it was, and onFinished is not called.
void RewardFlyWidget::ShowRwd(const Ref<RewardItem>& reward, std::uint32_t row, Action<> onFinished) {
    if (!reward) {
        return;
    }
    rwdItemWidget->ShowRewardItem(reward);
    const std::string name = ItemPressUI::GetRewardName(reward);
    itemNameLabel->SetText(reward->number > 1 ? Format("{0} * {1}", name, reward->number) : name);
    itemNameLabel->SetColor(CommonUITool::GetQuailtyColor(rwdItemWidget->GetQuality()));

    tweenPos->to = {0, kTopRowY - kRowHeight * static_cast<float>(row), 0};
    // Row 2 ends at 300 - 120 = 180 and flies in from takeOff; row 3 ends at 120, below 125, and
    // starts where it ends.
    tweenPos->from = tweenPos->to.y <= kHighestStillY ? tweenPos->to : takeOff;
    const auto finish = [this, onFinished] {
        parentGO->SetActive(false);
        onFinished();
    };
    TweenTool::ResetSceneNodeTween(parentGO, false);
    TweenTool::SetOnFinished(parentGO, {this, finish}, false);
    TweenTool::PlaySceneNodeTween(parentGO, true, false);
    parentGO->SetActive(true);
}

}  // namespace wm
