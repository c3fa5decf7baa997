#pragma once

namespace wm {

/// The game modes for which the server keeps a team.
enum class eCommonPetTeamType : int {
    eCPTC_ConsortiaBoss = 0,
    eCPTC_NightPvp = 1,
    eCPTC_Forest = 2,
    eCPTC_AttrConquest = 3,
    eCPTC_Detective1 = 4,
    eCPTC_Detective2 = 5,
    eCPTC_Detective3 = 6,
    eCPTC_TreasureDef1 = 7,
    eCPTC_TreasureDef2 = 8,
    eCPTC_TreasureDef3 = 9,
    eCPTC_TreasureAtk = 10,
    eCPTC_ConsortiaGym = 11,
    eCPTC_ConsortiaPve = 12,
    eCPTC_ConsortiaPvp = 13,
    eCPTC_Cnt = 14,
};

}  // namespace wm
