#pragma once

#include <cstdint>

namespace wm::sandbox {

class Role;

/// A role's place on the arena's ladder, from 1, and its points: what every screen that shows them reads.
struct ArenaStanding {
    std::uint32_t rank = 0;
    std::uint32_t points = 0;
};

ArenaStanding ArenaStandingOf(Role& role);

}  // namespace wm::sandbox
