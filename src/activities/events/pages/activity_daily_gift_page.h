#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "items/reward_item.h"

namespace wm {

class Label;
class RewardItemWidget;

/// One of the day's gifts for money: what it holds and whether it was bought today.
class DailyGiftRewardWidget : public UIView {
public:
    explicit DailyGiftRewardWidget(Handle<Node> node);

    void Refresh(int current, int limit, std::uint32_t chargeId, const RewardList& rewards);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnBuy();

    Handle<Label> limitLabel;
    Handle<Node> disableBuySprite;
    List<Ref<RewardItemWidget>> rewardItemList;
    std::uint32_t chargeCfgId = 0;
    int curCount = 0;
    int limitCount = 0;
};

/// The three gifts of the day, each bought once with money.
class ActivityDailyOneThreeSixRewardUIModule : public IActivityUIModule {
public:
    explicit ActivityDailyOneThreeSixRewardUIModule(Handle<Node> node);

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    List<Ref<DailyGiftRewardWidget>> dailyGiftRewardWidgetList;
};

}  // namespace wm
