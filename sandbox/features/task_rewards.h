#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "sandbox/server/session.h"

namespace wm {
struct RewardConfigMgr;
}

// What the daily tasks, the achievements and their chests pay. The client shows these from its own tables.
namespace wm::sandbox {

struct TaskReward {
    std::uint32_t exp = 0;
    std::uint32_t power = 0;
    std::uint32_t gold = 0;
    std::uint32_t diamond = 0;
    std::uint32_t lotteryEggPoints = 0;
    List<std::uint32_t> itemIds;
    List<std::uint32_t> itemNumbers;
};

/// The experience, power, gold, diamonds, egg machine points and items of a table's reward columns.
TaskReward TaskRewardOf(const RewardConfigMgr& columns);

/// Gives it all without a notice to show; items pair with their counts as far as both lists go.
void PayQuietly(Session& session, const TaskReward& reward);

}  // namespace wm::sandbox
