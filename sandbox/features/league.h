#pragma once

#include <cstddef>
#include <cstdint>

#include "sandbox/server/session.h"

// The league's ladder: its scripted players and the role, by the points that the grades keep.
namespace wm::sandbox {

/// The place, from 1, that these points give.
std::uint32_t LeaguePlace(std::uint32_t points);

/// A ladder player's points, and his place when the asking role has `ownPoints`.
std::uint32_t LeagueLadderPoints(std::size_t which);
std::uint32_t LeagueLadderPlace(std::size_t which, std::uint32_t ownPoints);

/// Both leagues' seasons last four weeks.
constexpr std::uint32_t kLeagueSeasonSeconds = 28 * 86400;

/// The running season ends that many seconds from now, if that is sooner.
void EndLeagueSeasonIn(Session& session, std::uint32_t seconds);

}  // namespace wm::sandbox
