#pragma once

#include "items/rewards/reward_tool.h"
#include "items/rewards/tips/press_tip.h"

namespace wm {

/// Shows what a box or a reward bar holds: the first six rewards, in a row.
class RewardPressUI : public PressTip<RewardPressUI> {
public:
    std::string ResourceName() override;
    void ShowRewardItem(const RewardList& rewards);

protected:
    void OnInitUICtrl() override;

private:
    RewardTool::Icons rwdItemWidgetList;
};

}  // namespace wm
