#pragma once

#include <cstddef>
#include <cstdint>

#include "sandbox/server/session.h"

// The arena's ladder: the scripted rivals and the roles, by the points that the grades keep. Its window, its
// rank list and every trainer card read it.
namespace wm::sandbox {

class Role;

/// The role's place, from 1.
std::uint32_t ArenaPlace(GameServer& server, Role& role);

/// A rival's points, and his place on the ladder that the asking role sees; `which` counts the ladder's
/// players.
std::uint32_t ArenaRivalPoints(std::size_t which);
std::uint32_t ArenaRivalPlace(Session& session, std::size_t which);

/// Whether the weekly rule lets a pet of the species fight on every weekday.
bool FightsOnEveryWeekday(GameServer& server, std::uint32_t species);

}  // namespace wm::sandbox
