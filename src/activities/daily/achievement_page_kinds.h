#pragma once

#include <array>

#include "activities/daily/achievement_config.h"

// The kinds that the achievement page lists, in its order.
namespace wm::AchievementPageKinds {

using enum eAchievementType;

inline constexpr std::array kPageKinds{
    eAT_CatchPet,     eAT_PetDex,      eAT_PetLv,       eAT_PetDegree,       eAT_PetStar,
    eAT_PetTrain,     eAT_PetIntimacy, eAT_FightPower,  eAT_DefeatedNpc,     eAT_PetExpedition,
    eAT_AttrConquest, eAT_Hunting,     eAT_Forest,      eAT_RuneTowerLoayer, eAT_Arena,
    eAT_PvpLeague,    eAT_CrossLeague, eAT_HonorLeague,
};

/// The page's kinds but intimacy, which has no tab of its own.
inline constexpr std::array kStripKinds{
    eAT_CatchPet,        eAT_PetDex,      eAT_PetLv,         eAT_PetDegree,    eAT_PetStar,     eAT_PetTrain,
    eAT_FightPower,      eAT_DefeatedNpc, eAT_PetExpedition, eAT_AttrConquest, eAT_Hunting,     eAT_Forest,
    eAT_RuneTowerLoayer, eAT_Arena,       eAT_PvpLeague,     eAT_CrossLeague,  eAT_HonorLeague,
};

}  // namespace wm::AchievementPageKinds
