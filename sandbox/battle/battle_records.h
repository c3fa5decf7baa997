#pragma once

#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "sandbox/battle/battle_state.h"

// A battle as the client is told of it. The role is camp A, and the wild pet or the rival's line-up camp B.
namespace wm::sandbox {

MSG::FightBegin DescribeBegin(GameServer& server, const Battle& battle, std::uint64_t playerId);
Ref<MSG::FightRoundInfo> DescribeRound(Battle& battle);
Ref<MSG::FightPosMapBagPos> DescribePlace(int teamIndex);

void SendSwitchState(Session& session, eFightRoomState state, Ref<MSG::FightRoundInfo> round = nullptr);

/// One that changes nothing.
Ref<MSG::FightPetChangeInfo> DescribeArrival(const Fighter& fighter);

}  // namespace wm::sandbox
