#pragma once

#include <cstdint>

#include "quests/store/quest_enums.h"
#include "sandbox/server/session.h"

// The role's quests: accepted at their givers, counted from what the player does, paid at their responders.
namespace wm::sandbox {

/// Adds `amount` to the first open target of that type and parameter in each accepted quest, and tells the
/// client. A parameter of 0 in the target matches any.
void CountQuestTargets(Session& session, eQuestTargetType type, std::uint32_t param1,
                       std::uint32_t amount = 1);

}  // namespace wm::sandbox
