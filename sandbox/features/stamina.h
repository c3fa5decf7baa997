#pragma once

#include "sandbox/server/session.h"

// The role's two pools, which regenerate by the server's clock. Every change is sent to the client at once.
namespace wm::sandbox {

enum class Stamina : int { Power, Fatigue };

void GiveStamina(Session& session, Stamina kind, std::uint32_t amount);

/// Takes all of it or, when there is too little, nothing.
bool TakeStamina(Session& session, Stamina kind, std::uint32_t amount);

}  // namespace wm::sandbox
