#pragma once

#include "sandbox/server/session.h"

namespace wm {
struct RewardConfigMgr;
}

namespace wm::sandbox {

/// Gives the role the gold, diamonds, power and items of a table's reward columns.
void GiveRewardBlock(Session& session, const RewardConfigMgr& rewards);

/// The day of the server's clock, counted from 1970.
std::uint32_t ServerDay(Session& session);

}  // namespace wm::sandbox
