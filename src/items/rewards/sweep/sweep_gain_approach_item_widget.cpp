#include "items/rewards/sweep/sweep_gain_approach_item_widget.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/tween/transform_tweens.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {

// Icons that have not popped yet still do.
void SweepGainApproachItemWidget::Refresh(int ordinal, const RewardList& rewards, bool isFinal) {
    Bind<Label>("TOPLabel")
        ->SetText(MsgCfgTool::GetMessage("PHPChannelDownloadUrl_0") + std::to_string(ordinal) +
                  MsgCfgTool::GetMessage("SweepGainApproachItemWidget_1"));
    RewardTool::CreateRewardItemWidgets(BindNode("Grid/RwdItemWidget"), Bind<Grid>("Grid"), itemList, rewards,
                                        true);
    BindNode("Widget")->SetActive(isFinal);
    SetVisible(true);
    Bind<Table>()->Reposition();
}

void SweepGainApproachItemWidget::SetVisible(bool visible) {
    if (!visible) {
        popping.Stop();
    }
    parentGO->SetActive(visible);
}

void SweepGainApproachItemWidget::Tweening(float interval, int count) {
    popping.Stop();
    popping = StartTask(PopIcons(interval, count), this);
}

void SweepGainApproachItemWidget::HideWidgets(int count) {
    for (int place = 0; place < count && place < itemList.Count(); ++place) {
        itemList[place]->SetVisible(false);
    }
}

Task SweepGainApproachItemWidget::PopIcons(float interval, int count) {
    for (int place = 0; place < count; ++place) {
        if (!itemList.HasIndex(place)) {
            continue;
        }
        itemList[place]->SetVisible(true);
        if (const Handle<TweenScale> pop = itemList[place]->GetSceneNode()->Get<TweenScale>()) {
            pop->duration = interval;
            pop->ResetToBeginning();
            pop->PlayForward();
        }
        co_await Seconds(interval);
    }
}

}  // namespace wm
