#pragma once

#include "items/rewards/preview/reward_preview_data.h"
#include "ui/framework/base_ui.h"

namespace wm {

/// Shows what an activity can give, in tabs.
class RewardPreviewUI : public TBaseUI<RewardPreviewUI> {
public:
    /// Does nothing without tabs.
    void Show(eActivityType type, const RewardPreviewTabs& tabs);
    void ShowWithLotteryEggType(eActivityType type);
    void SelectTab(int index);
    eActivityType GetActivityType() const { return atyType; }

protected:
    void OnInitUICtrl() override;

private:
    RewardPreviewTabs rewardPrewiewDataList;
    eActivityType atyType = eActivityType::eATYT_PerfectLotteryEgg;
    List<Ref<IRewardPreviewContainer>> parts;
};

}  // namespace wm
