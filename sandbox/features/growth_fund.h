#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgActivityInfo;
}

namespace wm::sandbox {

/// The fund's steps, as reward entries of its activity.
void AddGrowthFundSteps(MSG::MsgActivityInfo& activity);

/// From the payment road, once the channel has paid for the fund.
void BuyGrowthFund(Session& session);

}  // namespace wm::sandbox
