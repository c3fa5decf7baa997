#pragma once

#include <cstdint>

// The arena's ladder: the scripted rivals and the role, by the points that the grades keep. Its window, its
// rank list and every trainer card read it.
namespace wm::sandbox {

/// The place, from 1, that these points give.
std::uint32_t ArenaPlace(std::uint32_t points);

}  // namespace wm::sandbox
