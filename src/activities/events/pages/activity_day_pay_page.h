#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "items/rewards/reward_tool.h"

namespace MSG {
struct MsgActivityRewardItem;
}

namespace wm {

class Grid;
class Label;

/// One threshold of today's payment, its rewards and its claim.
class ActivityDayPayItemWidget : public UIView {
public:
    explicit ActivityDayPayItemWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgActivityRewardItem>& entry);
    void SetEnable(bool enabled) { parentGO->SetActive(enabled); }

private:
    void Refresh1(const Ref<MSG::MsgActivityRewardItem>& entry);

    Handle<Label> daypayTargetLabel;
    Handle<Node> iconTemplate;
    Handle<Grid> iconGrid;
    RewardTool::Icons rewardItemList;
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> getRwdObj;
    Ref<MSG::MsgActivityRewardItem> tempRewardItem;
};

/// Rewards for what the player has paid today, each once its threshold is reached.
class ActivityDayPayUIModule : public IActivityUIModule {
public:
    explicit ActivityDayPayUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGetReward(std::uint32_t rwdId);

    Handle<Node> itemTemplate;
    Handle<Grid> grid;
    Handle<Label> curPayNumLabel;
    List<Ref<ActivityDayPayItemWidget>> itemList;
};

}  // namespace wm
