#pragma once

#include <cstdint>
#include <string>

#include "activities/events/pages/step_total_page.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgChargeRewardGetRewardRes;
}  // namespace MSG

namespace wm {

class ChargeRewardMgr;
class Label;

/// One step of the charge total, its rewards and its claim.
class ActivityChargeWidget : public RewardStepRow {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t rwdId);

protected:
    std::string RowName(int band, std::uint32_t rwdId) const override;

private:
    void OnGet();

    Handle<Label> chargeLabel;
    Ref<MSG::MsgActivityRewardItem> atyRwdItem;
};

/// Rewards for the total that the player has charged.
class ActivityChargeUIModule
    : public StepTotalPage<ChargeRewardMgr, ActivityChargeWidget, MSG::MsgChargeRewardGetRewardRes> {
public:
    explicit ActivityChargeUIModule(Handle<Node> node);

    void Refresh() override;

protected:
    bool IsReached(const MSG::MsgActivityRewardItem& entry) const override;

private:
    Handle<Label> chargeValueLabel;
};

}  // namespace wm
