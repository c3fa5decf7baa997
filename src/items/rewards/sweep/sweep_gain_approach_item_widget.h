#pragma once

#include "engine/base/task.h"
#include "items/rewards/reward_tool.h"
#include "ui/framework/ui_view.h"

namespace wm {

/// The rewards of one swept fight.
class SweepGainApproachItemWidget : public UIView {
public:
    using UIView::UIView;

    /// Shows the row, laid out.
    void Refresh(int ordinal, const RewardList& rewards, bool isFinal);
    void SetVisible(bool visible);

    /// Has the first `count` icons pop in one after another.
    void Tweening(float interval, int count);
    void HideWidgets(int count);

private:
    Task PopIcons(float interval, int count);

    RewardTool::Icons itemList;
    TaskHandle popping;
};

}  // namespace wm
