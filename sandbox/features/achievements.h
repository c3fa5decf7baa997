#pragma once

#include <cstdint>

#include "activities/daily/achievement_config.h"
#include "sandbox/server/session.h"

// The role's achievements: what it has done, by kind, the steps it has claimed and its point chests.
namespace wm::sandbox {

/// Adds to the kind's count and tells the client.
void CountAchievement(Session& session, eAchievementType type, std::uint32_t amount = 1);

}  // namespace wm::sandbox
