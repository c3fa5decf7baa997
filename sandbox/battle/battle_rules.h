#pragma once

#include "protocol/battle/command_result.pb.h"
#include "sandbox/battle/battle_state.h"

namespace wm::sandbox {

/// Carries out the player's command and the rival's, and sets the outcome if they decide the battle. In a
/// duel, `rivalCommand` is that of the role in camp B.
MSG::FightCommandResultSync PlayRound(Session& session, Battle& battle, const MSG::FightCommand& command,
                                      const std::optional<MSG::FightCommand>& rivalCommand = std::nullopt);

/// False for a pet that is absent, fainted or on the field already.
bool SendIn(Battle& battle, std::uint32_t bagPos);

}  // namespace wm::sandbox
