#pragma once

#include <cstdint>
#include <string>

#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// What the game server does with a code that the web back end has accepted: the role, when it is online,
/// gets the code's rewards, or a refusal, as the reply to a redeem request.
void RedeemAcceptedCode(GameServer& server, std::uint64_t roleId, const std::string& code);

}  // namespace wm::sandbox
