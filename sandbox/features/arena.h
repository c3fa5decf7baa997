#pragma once

#include <cstddef>
#include <cstdint>

// The arena's ladder: the scripted rivals and the role, by the points that the grades keep. Its window, its
// rank list and every trainer card read it.
namespace wm::sandbox {

/// The place, from 1, that these points give.
std::uint32_t ArenaPlace(std::uint32_t points);

/// A rival's points, and his place when the asking role has `ownPoints`; `which` counts the ladder's players.
std::uint32_t ArenaRivalPoints(std::size_t which);
std::uint32_t ArenaRivalPlace(std::size_t which, std::uint32_t ownPoints);

}  // namespace wm::sandbox
