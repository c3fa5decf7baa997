#pragma once

#include <cstdint>

#include "activities/events/pages/step_total_page.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgDiamondRewardGetRwdRes;
}  // namespace MSG

namespace wm {

class DiamondCostRewardMgr;
class Label;

/// One spending threshold, its rewards and its claim.
class ActivityDiamondCostWidget : public RewardStepRow {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t rwdId);

protected:
    std::string RowName(int band, std::uint32_t rwdId) const override;

private:
    void OnGet();

    Handle<Label> diamondLabel;
    Ref<MSG::MsgActivityRewardItem> atyRwdItem;
};

/// Rewards for the diamonds spent while the event runs.
class ActivityDiamondCostUIModule
    : public StepTotalPage<DiamondCostRewardMgr, ActivityDiamondCostWidget, MSG::MsgDiamondRewardGetRwdRes> {
public:
    explicit ActivityDiamondCostUIModule(Handle<Node> node);

    void Refresh() override;

protected:
    bool IsReached(const MSG::MsgActivityRewardItem& entry) const override;

private:
    Handle<Label> valueLabel;
};

}  // namespace wm
