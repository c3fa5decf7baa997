#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

struct PvpLeagueGradeConfig;

/// League operations that several windows share.
namespace PvpLeagueTool {

/// The league window's match button: searches with the team once it passes every check.
void StartSearchPvpLeagueMatch(int teamIndex = 0);

/// The first held item that an earlier pet of the list carries already; 0 when none repeats.
std::uint32_t GetPetTeamRepeatedItem(const List<Ref<MSG::MsgPetInfo>>& pets);

/// The highest step that the total stars reach; none below the first step.
Ref<PvpLeagueGradeConfig> GetPvpLeagueGradeCfgByTotalStar(std::uint32_t totalStar);

/// Stars within the step, 5 at the highest grade, and 0 below the first step.
std::uint32_t GetCurGradeStarByTotalStar(std::uint32_t totalStar);

}  // namespace PvpLeagueTool

}  // namespace wm
