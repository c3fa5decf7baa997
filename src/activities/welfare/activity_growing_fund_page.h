#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"

namespace MSG {
struct MsgActivityRewardItem;
}

namespace wm {

class Label;
class RewardItemWidget;

/// One step of the growth fund: the level it needs and its diamonds.
class ActivityGrowingFundUIWidget : public UIView {
public:
    ActivityGrowingFundUIWidget(Handle<Node> node, Ref<MSG::MsgActivityRewardItem> step);

    void Refresh();
    void SetRewardItemInfo(Ref<MSG::MsgActivityRewardItem> step);
    void SetEnable(bool enabled) { parentGO->SetActive(enabled); }

private:
    void OnTapped();

    Ref<RewardItemWidget> rewardItem;
    Handle<Node> selectedBg;
    Handle<Label> descLabel;
    Handle<Node> getObj;
    Ref<MSG::MsgActivityRewardItem> activityRwdItemInfo;
};

/// The growth fund, bought once with the forever card, and its steps of diamonds by player level.
class ActivityGrowingFundUIModule : public IActivityUIModule {
public:
    explicit ActivityGrowingFundUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

    static void OnBuyClick();

private:
    void OnGetReward(std::uint32_t stepId);

    Handle<Node> stepTemplate;
    Handle<Node> grid;
    List<Ref<ActivityGrowingFundUIWidget>> itemList;
};

}  // namespace wm
