#pragma once

#include <cstdint>
#include <string>

#include "protocol/activity/activity.pb.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// The luck wheel, for the activity list.
void AddLuckWheel(MSG::MsgActivityInfoRes& list, std::uint32_t id, std::uint32_t now);

/// The rules, for the wheel's "?".
std::string LuckWheelDetail();

/// A purchase of diamonds earns a draw for each sixty of them, up to the day's cap of earned draws.
void EarnWheelDraws(Session& session, std::uint32_t diamondsBought);

}  // namespace wm::sandbox
