#pragma once

#include "sandbox/server/session.h"

// Battles of a role's team against one wild pet. See docs/battle.md.
namespace wm::sandbox {

bool IsInBattle(Session& session);

/// False when the role is in a battle already, or has no pet that can fight.
bool StartWildBattle(Session& session, std::uint32_t petCfgId, std::uint32_t level);

}  // namespace wm::sandbox
