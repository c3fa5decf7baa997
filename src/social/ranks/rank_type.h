#pragma once

#include <cstdint>

namespace wm {

/// The rank lists, each served by one rank module.
enum class eRankType : std::uint32_t {
    eRT_None = 0,
    eRT_FightPower = 1,
    eRT_PetDex = 2,
    eRT_USE_LESS_CODECatchPet = 3,
    eRT_Consortia = 4,
    eRT_CrossServPvp = 5,
    eRT_PvpLeague = 6,
    eRT_ArenaPvp = 7,
};

inline constexpr std::uint32_t kRankTypeCount = 7;

}  // namespace wm
