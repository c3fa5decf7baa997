#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "sandbox/features/league_teams.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// A league's matchmaking: a search meets its rival a few seconds later unless it was cancelled or another
/// began. Not saved: a search ends with the session. Each league derives its own, so that a session keeps one
/// of each.
struct LeagueSearch {
    bool waiting = false;
    std::uint32_t ticket = 0;
    /// The team that the search was begun with, which fights the match.
    std::uint32_t teamIndex = 0;
};

constexpr double kLeagueMatchSeconds = 4;
constexpr std::uint32_t kLeagueErrorNoFights = 1;
constexpr std::uint32_t kLeagueErrorNoTeam = 3;
constexpr std::uint32_t kLeagueErrorSearching = 4;
constexpr std::uint32_t kLeagueErrorMatched = 1;

/// The start reply's error code, 0 when the search began; `match` runs once the rival is found.
template <class Search>
std::uint32_t StartLeagueSearch(Session& session, bool fightsLeft, LeagueTeams& teams,
                                std::uint32_t teamIndex, void (*match)(Session&)) {
    const List<std::uint64_t>* team = LeagueTeamAt(teams, teamIndex);
    Search& search = session.State<Search>();
    if (search.waiting) {
        return kLeagueErrorSearching;
    }
    if (!fightsLeft) {
        return kLeagueErrorNoFights;
    }
    if (!team || team->empty()) {
        return kLeagueErrorNoTeam;
    }
    search.waiting = true;
    search.teamIndex = teamIndex;
    const std::uint32_t ticket = ++search.ticket;
    session.After(kLeagueMatchSeconds, [ticket, match](Session& later) {
        Search& current = later.State<Search>();
        if (!current.waiting || current.ticket != ticket) {
            return;
        }
        current.waiting = false;
        match(later);
    });
    return 0;
}

/// The cancel reply's error code: 0 while a search was waiting, else the rival was already met.
template <class Search>
std::uint32_t CancelLeagueSearch(Session& session) {
    Search& search = session.State<Search>();
    const std::uint32_t errorCode = search.waiting ? 0 : kLeagueErrorMatched;
    search.waiting = false;
    return errorCode;
}

}  // namespace wm::sandbox
