#pragma once

#include <cstdint>

#include "engine/base/handle.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class RewardItemWidget;
class Sprite;
struct PvpLeagueGradeConfig;
struct PvpLeagueRankRewardConfig;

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

/// The band that holds a rank up to the last rewarded one; beyond it, or unranked, the row of the grade.
Ref<PvpLeagueRankRewardConfig> GetPvpLeagueRankConfigByRankIndexAndGrade(std::uint32_t rank,
                                                                         std::uint32_t grade);

/// As above, with the grade that the points reach; none below the first step.
Ref<PvpLeagueRankRewardConfig> GetPvpLeagueRankConfigyRankIndexAndPoint(std::uint32_t rank,
                                                                        std::uint32_t points);

/// Diamonds, then the items, then the store credit, in the icons given.
void SetRankRewardWidgetList(const List<Ref<RewardItemWidget>>& icons, const PvpLeagueRankRewardConfig& row);

/// The grade's badge at four fifths of its own size.
void SetGradeSprite(Handle<Sprite> sprite, std::uint32_t grade);
/// Grades 1 to 7 also take their name's size.
void SetGradeNameSprite(Handle<Sprite> sprite, std::uint32_t grade);

}  // namespace PvpLeagueTool

}  // namespace wm
