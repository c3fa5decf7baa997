#pragma once

#include <cstdint>

#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// What the game server does once the channel says that a role paid for a product: it grants the product, and
/// tells the role, when it is online, with the success push and the syncs of all that changed.
void GrantPaidProduct(GameServer& server, std::uint64_t roleId, std::uint32_t chargeId);

/// What the role has paid in all, in the units of the charged total: ten gems' worth each, rounded.
std::uint32_t PaidTotal(Session& session);

}  // namespace wm::sandbox
