#pragma once

#include <cstdint>

#include "activities/daily/daily_config.h"
#include "sandbox/server/session.h"

// The role's daily tasks and activeness, started again at each midnight of the server's clock.
namespace wm::sandbox {

/// Counts towards the tasks of that kind, and tells the client of those that moved.
void CountDailyTask(Session& session, DailyTaskType type, std::uint32_t amount = 1);

/// For what pays activeness besides the tasks, such as a card's daily diamonds.
void AddActiveness(Session& session, std::uint32_t amount);

}  // namespace wm::sandbox
