#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "items/rewards/reward_tool.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgFestivalPayGetRwdRes;
}  // namespace MSG

namespace wm {

class Grid;
class Label;

/// One payment of a price, what it brings and the claims it leaves.
class ActivityOnePayItemWidget : public UIView {
public:
    ActivityOnePayItemWidget(Handle<Node> node, eActivityType type);

    void Refresh(const Ref<MSG::MsgActivityRewardItem>& entry);
    void SetEnable(bool enabled) { parentGO->SetActive(enabled); }

    /// Claims first, then by the price's diamonds; done rows last within their group.
    static int SortKey(bool canClaim, bool isDone, std::uint32_t diamonds);

private:
    struct Counts {
        std::uint32_t canGet = 0;
        std::uint32_t hadGet = 0;
        std::uint32_t max = 0;
    };

    void RefreshOnePay(const Ref<MSG::MsgActivityRewardItem>& entry);
    void RefreshFestival(const Ref<MSG::MsgActivityRewardItem>& entry);
    void ShowClaims(const RewardList& rewards, const Counts& counts, std::uint32_t diamonds);
    std::string ClaimsText(std::uint32_t left, std::uint32_t max) const;
    void OnGet();

    eActivityType activityType;
    Handle<Label> onepayTargetLabel;
    Handle<Label> getTimesLabel;
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> getRwdObj;
    Handle<Node> iconTemplate;
    Handle<Grid> itemGrid;
    RewardTool::Icons rewardItemList;
    Ref<MSG::MsgActivityRewardItem> shownEntry;
};

/// Rewards for single payments of a price, each a number of times: the day's one-pay event, or the pay side
/// of the festival.
class ActivityOnePayUIModule : public IActivityUIModule {
public:
    ActivityOnePayUIModule(Handle<Node> node, eActivityType type);

    bool IsHaveRedPoint() const override;
    static bool IsHaveRedPoint_Onepay();
    static bool IsHaveRedPoint_Festival();
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGetReward(std::uint32_t rwdId, std::uint32_t number);
    void OnGetRwdResAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply);

    Handle<Node> itemTemplate;
    Handle<Grid> grid;
    List<Ref<ActivityOnePayItemWidget>> itemList;
};

}  // namespace wm
