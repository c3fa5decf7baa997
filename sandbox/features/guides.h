#pragma once

#include "sandbox/roles/role.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {

/// Counts every guide of the table as done for the role: for plays that are about something else.
void FinishAllGuides(GameServer& server, Role& role);

}  // namespace wm::sandbox
