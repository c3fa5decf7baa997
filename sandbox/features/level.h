#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgPlayerChangeLvSync;
}

namespace wm::sandbox {

/// Sends the role's level and experience.
void SendLevel(Session& session);

/// Raises `LevelChanged` and tells the client. The experience stays as it is.
void SetLevel(Session& session, std::uint32_t level);

/// Raises the level as far as the experience reaches, and tells the client.
void GiveExp(Session& session, std::uint32_t amount);

/// For `LevelChanged` hooks: the notice about to be sent, in which they may fill in power and fatigue.
MSG::MsgPlayerChangeLvSync& LevelChange(Session& session);

}  // namespace wm::sandbox
