#pragma once

#include <cstdint>
#include <string>

#include "social/ranks/rank_type.h"

namespace wm {

/// The player's own standing, from the managers that know it, for rows that have no record of him.
namespace RankOwnValues {

std::string RoleName();
std::uint32_t Level();

/// The team's fight power, or the dex count.
std::uint32_t NormalValue(eRankType type);

/// 0 before the arena's first info.
std::uint32_t ArenaPoint();
std::uint32_t CrossServerPoint();
std::uint32_t LeaguePoint();

}  // namespace RankOwnValues

}  // namespace wm
