#pragma once

#include "sandbox/server/game_server.h"

// What the login server hands out and the gate asks for. An account has one token at a time, and only its
// digest is kept.
namespace wm::sandbox {

std::string IssueAccessToken(GameServer& server, std::uint64_t accountId);
bool IsAccessTokenValid(GameServer& server, std::uint64_t accountId, std::string_view token);

/// Every client has to log in again.
void RevokeAccessTokens(GameServer& server);

}  // namespace wm::sandbox
