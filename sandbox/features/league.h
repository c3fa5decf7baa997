#pragma once

#include <cstddef>
#include <cstdint>

#include "sandbox/server/session.h"

// The league's ladder: its scripted players and the roles, by the points that the grades keep.
namespace wm::sandbox {

class Role;

/// The role's place, from 1.
std::uint32_t LeaguePlace(GameServer& server, Role& role);

/// A ladder player's points, and his place on the ladder that the asking role sees.
std::uint32_t LeagueLadderPoints(std::size_t which);
std::uint32_t LeagueLadderPlace(Session& session, std::size_t which);

/// Both leagues' seasons last four weeks.
constexpr std::uint32_t kLeagueSeasonSeconds = 28 * 86400;

/// The running season ends that many seconds from now, if that is sooner.
void EndLeagueSeasonIn(Session& session, std::uint32_t seconds);

}  // namespace wm::sandbox
