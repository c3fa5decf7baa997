#pragma once

#include "items/rewards/reward_cells.h"
#include "items/rewards/windows/reward_page.h"
#include "items/rewards/windows/reward_popup.h"

namespace wm {

/// A look at what a box would give.
class ShowRewardUI : public RewardPopup<ShowRewardUI> {
public:
    void Show(const RewardList& rewards, bool immediatelyOpen, Action<> onFinished = nullptr);

protected:
    void OnInitUICtrl() override;

private:
    Ref<RewardPage<RewardUIItemWidget>> itemPage;
};

}  // namespace wm
