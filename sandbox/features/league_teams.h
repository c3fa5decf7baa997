#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "sandbox/features/pets.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// The three numbered teams that a league keeps, with the records of its own messages.
using LeagueTeams = List<List<std::uint64_t>>;

constexpr int kLeagueTeamCount = 3;
constexpr int kLeagueMostPets = 6;

/// A record saved before it had every team gets the empty ones it lacks.
inline void PadLeagueTeams(LeagueTeams& teams) {
    while (teams.Count() < kLeagueTeamCount) {
        teams.push_back({});
    }
}

/// Empty for a number past the teams.
inline List<std::uint64_t>* LeagueTeamAt(LeagueTeams& teams, std::uint32_t teamIndex) {
    return teamIndex < static_cast<std::uint32_t>(teams.Count()) ? &teams[static_cast<int>(teamIndex)]
                                                                 : nullptr;
}

/// Drops the pets that the role no longer has, and sends every team.
template <class Sync, class Team>
void SendLeagueTeams(Session& session, LeagueTeams& teams, MsgTypes type) {
    Sync sync;
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(teams.Count()); ++index) {
        List<std::uint64_t>& team = teams[static_cast<int>(index)];
        team = team.FindAll([&](std::uint64_t petId) { return HasPet(session, petId); });
        const auto entry = MakeRef<Team>();
        entry->teamIndex = index;
        entry->petIds = team;
        sync.petTeams.push_back(entry);
    }
    session.Send(type, sync);
}

/// The reply names the pet only when it joined.
template <class Reply, class Request>
void AddToLeagueTeam(Session& session, LeagueTeams& teams, const Request& request, int mostPets,
                     MsgTypes type) {
    Reply reply;
    reply.teamIndex = request.teamIndex;
    if (AddToBattleTeam(session, LeagueTeamAt(teams, request.teamIndex), request.petId, mostPets)) {
        reply.petId = request.petId;
    }
    session.Send(type, reply);
}

/// The reply names the pet only when it left.
template <class Reply, class Request>
void RemoveFromLeagueTeam(Session& session, LeagueTeams& teams, const Request& request, MsgTypes type) {
    List<std::uint64_t>* team = LeagueTeamAt(teams, request.teamIndex);
    Reply reply;
    reply.teamIndex = request.teamIndex;
    reply.petId = team && team->Remove(request.petId) ? request.petId : 0;
    session.Send(type, reply);
}

}  // namespace wm::sandbox
