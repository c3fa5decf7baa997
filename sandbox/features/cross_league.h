#pragma once

#include <cstdint>
#include <span>

#include "sandbox/features/rounds.h"
#include "sandbox/server/game_server.h"

namespace MSG {
struct MailThingInfo;
struct MsgActivityInfo;
struct MsgCrossServerPlayerInfo;
}  // namespace MSG

// The cross-server league's players: the sandbox's wanderers and roles, with points of their own.
namespace wm::sandbox {

/// The role's place among the others for these points, from 1.
std::uint32_t CrossLeaguePlace(Session& session, std::uint32_t points);

Ref<MSG::MsgCrossServerPlayerInfo> CrossLeagueSelf(Session& session);

/// A trainer of a far realm whose team has these species, all of one level.
Ref<MSG::MsgCrossServerPlayerInfo> CrossLeagueRival(GameServer& server, const char* name, std::uint32_t realm,
                                                    std::span<const std::uint32_t> species,
                                                    std::uint32_t level);

/// The league's rewards by the season's points, as its activity lists them.
void AddCrossLeagueRewards(MSG::MsgActivityInfo& activity);

/// What these points at a season's end earn by that list, as letter attachments.
void AddCrossLeaguePointReward(std::uint32_t points, List<Ref<MSG::MailThingInfo>>& things);

/// The running season, which the role joins if he has not yet.
Round RunningCrossLeagueSeason(Session& session);

/// The running season ends that many seconds from now, if that is sooner.
void EndCrossLeagueSeasonIn(Session& session, std::uint32_t seconds);

}  // namespace wm::sandbox
