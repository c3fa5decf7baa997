#pragma once

#include <cstdint>

#include "activities/daily/achievement_config.h"
#include "sandbox/server/session.h"

// The role's achievements: what it has done, by kind, the steps it has claimed and its point chests.
namespace wm::sandbox {

/// Adds to the kind's count and tells the client.
void CountAchievement(Session& session, eAchievementType type, std::uint32_t amount = 1);

/// For the kinds that count a standing, such as the dex's size: the count becomes at least that.
void ReachAchievement(Session& session, eAchievementType type, std::uint32_t standing);

}  // namespace wm::sandbox
