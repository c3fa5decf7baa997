/*
 * Stores the handle of the sweep result window given at construction.
 */
#include "world/npc/fight/npc_sweeper.h"

#include <utility>

#include "items/rewards/sweep/sweep_gain_approach_ui.h"

namespace wm {

NPCSweeper::NPCSweeper(Handle<SweepGainApproachUI> sweepUI) : sweepUI(std::move(sweepUI)) {}

}  // namespace wm
