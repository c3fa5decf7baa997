#pragma once

#include <cstdint>
#include <string_view>

#include "activities/events/pages/reward_step_row.h"
#include "activities/window/activity_page.h"
#include "engine/gui/layout/grid.h"
#include "protocol/activity/activity.pb.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

/// A page of one running total's steps, a row each, whose claimed rewards fly in. `Rewards` is the manager
/// of the steps taken: `IsGetReward`, `OnInfoUpdateAction` and `OnRewardResAction` with a `Reply`.
template <class Rewards, class Row, class Reply>
class StepTotalPage : public IActivityUIModule {
public:
    bool IsHaveRedPoint() const override {
        return steps.AnyToClaim([this](const MSG::MsgActivityRewardItem& entry) { return IsReached(entry); },
                                [](std::uint32_t rwdId) { return Rewards::Instance().IsGetReward(rwdId); });
    }

    void OnPreOpen() override {
        IActivityUIModule::OnPreOpen();
        Refresh();
        Rewards& rewards = Rewards::Instance();
        rewards.OnInfoUpdateAction.Add(this, &StepTotalPage::Refresh);
        rewards.OnRewardResAction.Add(this, &StepTotalPage::OnRewardRes);
    }

    void OnPreClose() override {
        IActivityUIModule::OnPreClose();
        Rewards::Instance().OnInfoUpdateAction.RemoveAll(this);
        Rewards::Instance().OnRewardResAction.RemoveAll(this);
    }

protected:
    StepTotalPage(Handle<Node> node, eActivityType type, std::string_view rowTemplate)
        : IActivityUIModule(std::move(node), type), steps(type) {
        rows =
            MakeRef<UIGridTemplate<std::uint32_t, Row>>(Bind<Grid>("ScrollView/Grid"), BindNode(rowTemplate));
    }

    virtual bool IsReached(const MSG::MsgActivityRewardItem& entry) const = 0;

    /// Rows for the listed steps; with `dropGone` only for them, so that none of those that went can still be
    /// claimed.
    void RefreshRows(bool dropGone = true) { RefreshStepRows(*rows, steps.All(), dropGone); }

private:
    void OnRewardRes(Ref<Reply> reply) { steps.FlyRewards(reply->cfgId); }

    const ActivitySteps steps;
    Ref<UIGridTemplate<std::uint32_t, Row>> rows;
};

}  // namespace wm
