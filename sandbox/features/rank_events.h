#pragma once

namespace MSG {
struct MsgActivityInfo;
}

namespace wm::sandbox {

/// The reward entries of the three races: the places' rewards and the goals.
void AddCatchRaceEntries(MSG::MsgActivityInfo& activity);
void AddArenaRaceEntries(MSG::MsgActivityInfo& activity);
void AddSpenderRaceEntries(MSG::MsgActivityInfo& activity);

}  // namespace wm::sandbox
