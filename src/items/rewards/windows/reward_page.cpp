/*
 * Lays out a reward row, then springs its view.
 */
#include "items/rewards/windows/reward_page.h"

#include <algorithm>

namespace wm {

void SpringRewardRow(GridHost& row, int count, const RewardRowSprings& springs) {
    constexpr float kStrength = 50;
    row.GetUIGrid()->Reposition();
    // Counts 1 to 4 give places 0 to 3; 0 counts as 1, and 7 as 4.
    const int place = std::clamp(count, 1, static_cast<int>(springs.x.size())) - 1;
    row.SpringBegin(Vec3(springs.x[place], springs.y, 0), kStrength);
}

}  // namespace wm
