#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgFestivalPayGetRwdRes;
}  // namespace MSG

namespace wm {

class Grid;
class Label;
class RewardItemWidget;

/// One bundle of a festival shop, its price in festival points and the exchanges it leaves.
class ActivityFestivalItemWidget : public UIView {
public:
    explicit ActivityFestivalItemWidget(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgActivityRewardItem>& entry);
    void SetEnable(bool enabled) { parentGO->SetActive(enabled); }

private:
    void OnGet();
    void Exchange();

    List<Ref<RewardItemWidget>> rewardItemList;
    Ref<RewardItemWidget> payItem;
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> getRwdObj;
    Handle<Label> getTimesLabel;
    Ref<MSG::MsgActivityRewardItem> shownEntry;
};

/// A festival shop: the bundles of one reward type, bought with festival points.
class ActivityFestivalUIModule : public IActivityUIModule {
public:
    ActivityFestivalUIModule(Handle<Node> node, eActivityType type, std::uint32_t index);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGetRwdResAction(Ref<MSG::MsgFestivalPayGetRwdRes> reply);
    void OnItemSync();

    std::uint32_t index;
    Handle<Node> itemTemplate;
    Handle<Grid> grid;
    List<Ref<ActivityFestivalItemWidget>> itemList;
};

}  // namespace wm
