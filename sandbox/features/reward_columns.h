#pragma once

#include "config/reward_config_mgr.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// Gives the gold, diamonds and items of a table's reward columns.
void GiveRewardColumns(Session& session, const RewardConfigMgr& rewards);

}  // namespace wm::sandbox
