#pragma once

#include <cstdint>

#include "activities/events/pages/reward_step_row.h"
#include "activities/window/activity_page.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgDiamondRewardGetRwdRes;
}  // namespace MSG

namespace wm {

class Label;

/// One spending threshold, its rewards and its claim.
class ActivityDiamondCostWidget : public RewardStepRow {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t rwdId);

private:
    void OnGet();

    Handle<Label> diamondLabel;
    Ref<MSG::MsgActivityRewardItem> atyRwdItem;
};

/// Rewards for the diamonds spent while the event runs.
class ActivityDiamondCostUIModule : public IActivityUIModule {
public:
    explicit ActivityDiamondCostUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void ListenRedPoint(const Tracked* owner, Action<> update) override;

private:
    void OnRewardResAction(Ref<MSG::MsgDiamondRewardGetRwdRes> reply);

    Handle<Label> valueLabel;
    Ref<UIGridTemplate<std::uint32_t, ActivityDiamondCostWidget>> diamondWidgetGrid;
};

}  // namespace wm
