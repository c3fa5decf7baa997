#pragma once

#include "sandbox/roles/role.h"
#include "sandbox/server/game_server.h"

namespace MSG {
struct MsgSetRoleNameReq;
}

namespace wm::sandbox {

/// The codes of the answers to naming and renaming a role.
enum class NameCheck : int { Failed = -1, Free = 0, Taken = 1 };

/// The hair, face, body and shoes that every new role starts in.
MSG::MsgPlayerAvatarInfo StarterOutfit(ePlayerRoleType sex);

NameCheck CheckRoleName(GameServer& server, std::string_view name);

/// Adds the role that the request describes to the store. Empty when its sex or its clothes are not on offer.
Ref<Role> AddRole(GameServer& server, const MSG::MsgSetRoleNameReq& request);

}  // namespace wm::sandbox
