#pragma once

#include "sandbox/roles/role.h"
#include "sandbox/server/game_server.h"

// The roles that are in the world. For the server's thread only.
namespace wm::sandbox {

/// Throws when the session has none, which refuses the request of a client that has not logged in.
Role& RoleOf(Session& session);

/// Empty before the role is made or chosen.
Ref<Role> FindRole(Session& session);

/// The sessions that have a role, oldest first.
List<Ref<Session>> OnlineSessions(GameServer& server);

/// Empty while that role is offline.
Ref<Session> FindOnline(GameServer& server, std::uint64_t roleId);

/// Gives the session a role that was just made, and raises `RoleCreated`.
void SetUpNewRole(Session& session, const Ref<Role>& role);

/// Sends the role's state and the enter-world message. An earlier session of the role is closed.
void EnterWorld(Session& session, const Ref<Role>& role);

}  // namespace wm::sandbox
