#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm::CrossLeagueChecks {

/// Shows the hint of the first check that a team of at least one pet fails: a species twice, a held item
/// twice, or the league closed. True when it refused.
bool RefuseTeam(const List<Ref<MSG::MsgPetInfo>>& pets);

/// True when a pet holds a skill that its evolution chain cannot learn; the hint names both, and without
/// their rows nothing is shown.
bool RefuseInvalidSkill(const List<Ref<MSG::MsgPetInfo>>& pets);

}  // namespace wm::CrossLeagueChecks
