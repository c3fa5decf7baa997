#pragma once

#include <cstdint>

#include "activities/events/pages/reward_step_row.h"
#include "activities/window/activity_page.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgChargeRewardGetRewardRes;
}  // namespace MSG

namespace wm {

class Label;

/// One step of the charge total, its rewards and its claim.
class ActivityChargeWidget : public RewardStepRow {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t rwdId);

private:
    void OnGet();

    Handle<Label> chargeLabel;
    Ref<MSG::MsgActivityRewardItem> atyRwdItem;
};

/// Rewards for the total that the player has charged.
class ActivityChargeUIModule : public IActivityUIModule {
public:
    explicit ActivityChargeUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void ListenRedPoint(const Tracked* owner, Action<> update) override;

private:
    void OnRewardRes(Ref<MSG::MsgChargeRewardGetRewardRes> reply);

    Handle<Label> chargeValueLabel;
    Ref<UIGridTemplate<std::uint32_t, ActivityChargeWidget>> chargeWidgetGrid;
};

}  // namespace wm
