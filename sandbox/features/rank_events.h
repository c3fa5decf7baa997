#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgActivityInfo;
}

namespace wm::sandbox {

/// The reward entries of the three races: the places' rewards and the goals.
void AddCatchRaceEntries(MSG::MsgActivityInfo& activity);
void AddArenaRaceEntries(MSG::MsgActivityInfo& activity);
void AddSpenderRaceEntries(MSG::MsgActivityInfo& activity);

/// A pet caught counts in the catch race, and the role's standing is told again.
void CountRaceCatch(Session& session);

}  // namespace wm::sandbox
