/*
 * Numbers the currencies; server messages carry these values as plain integers, so reordering the
 * entries would mix up the balances.
 */
#pragma once

namespace wm {

enum class eCurrencyType : int {
    eCT_None,
    eCT_Gold,
    eCT_Diamond,
    eCT_PvpLeaguePoint,
    eCT_ArenaPoint,
    eCT_LotteryEggPoint,
    eCT_CrossPvpPoint,
    eCT_FestivalPointRMB,
    eCT_ConsortiaPoint,
    eCT_LendaryPoint,
    eCT_ConsortiaSciTechPoint,
    eCT_FestivalPointFree,
    eCT_LotteryStorePoint,
    eCT_WarToken,
    eCT_Stylish,
    eCT_Cnt = eCT_Stylish,
};

}  // namespace wm
