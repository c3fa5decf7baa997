/*
 * Fills one row with the rewards of a fight and pops its icons in one after another. Refresh
 * builds the icons and shows the row, HideWidgets hides the first of them again, and Tweening
 * starts the task that brings them back at a fixed interval. The task's handle is kept in popping,
 * so that hiding the row or a new Tweening can end it.
 */
#include "items/rewards/sweep/sweep_gain_approach_item_widget.h"

#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/tween/transform_tweens.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {
namespace {

constexpr Vec3 kPopFrom{1.3F, 1.3F, 1.3F};
constexpr Vec3 kPopTo{1, 1, 1};
// A component that an icon has not got yet may come in the next frames; it is not waited for longer.
constexpr int kPopLookups = 10;

}  // namespace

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
    // A pop still running would go on showing icons in a row that is hidden and may be refilled
    // later.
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
        // Places past the last icon are passed over without a wait: a count of 6 with 4 icons
        // takes four intervals, not six.
        if (!itemList.HasIndex(place)) {
            continue;
        }
        itemList[place]->SetVisible(true);
        const Handle<Node> icon = itemList[place]->GetSceneNode();
        if (!icon) {
            continue;
        }
        Handle<TweenScale> pop = icon->Get<TweenScale>();
        for (int frame = 0; !pop && frame < kPopLookups; ++frame) {
            co_await EndOfFrame();
            pop = icon->Get<TweenScale>();
        }
        // The icon's own pop is borrowed for this one and given back after it.
        const Vec3 from = pop ? pop->from : Vec3();
        const Vec3 to = pop ? pop->to : Vec3();
        const Tweener::Loop loop = pop ? pop->loop : Tweener::Loop::Once;
        const float duration = pop ? pop->duration : 0;
        if (pop) {
            pop->from = kPopFrom;
            pop->to = kPopTo;
            pop->loop = Tweener::Loop::Once;
            pop->duration = interval;
            // Comes after the borrowed values are set, so the icon starts at 1.3 times its size
            // and shrinks to 1 within the interval.
            pop->ResetToBeginning();
            pop->PlayForward();
        }
        // An icon without a tween just appears, but still takes its interval, which keeps the
        // rhythm of the row.
        co_await Seconds(interval);
        if (pop) {
            pop->from = from;
            pop->to = to;
            pop->loop = loop;
            pop->duration = duration;
        }
    }
}

}  // namespace wm
