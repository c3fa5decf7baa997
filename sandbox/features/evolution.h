#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// The level at which a pet of this species would take its next form by itself; 0 when none comes so.
std::uint32_t LevelThatEvolves(GameServer& server, std::uint32_t species);

/// A pet whose next form comes by level alone, with no hour, friendship or material to wait for, takes that
/// form as soon as its level allows, a step at a time, and the client is told of each step.
void EvolveByLevel(Session& session, std::uint64_t petId);

}  // namespace wm::sandbox
