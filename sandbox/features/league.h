#pragma once

#include <cstdint>

// The league's ladder: its scripted players and the role, by the points that the grades keep.
namespace wm::sandbox {

/// The place, from 1, that these points give.
std::uint32_t LeaguePlace(std::uint32_t points);

}  // namespace wm::sandbox
