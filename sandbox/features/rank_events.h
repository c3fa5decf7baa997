#pragma once

#include "sandbox/features/rounds.h"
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

/// The arena race keeps the best of the points that the role's bouts reach.
void CountRaceArenaPoints(Session& session, std::uint32_t points);

/// A top-up earns the spender race's ancient gold and silver by its price.
void AddRaceTopUp(Session& session, float price);

/// The three races' round running now, which the role joins if he has not yet.
Round RunningRaceRound(Session& session);

}  // namespace wm::sandbox
