#pragma once

#include <cstdint>

namespace wm {

/// The numbers arrive from the server and from tables.
enum class eRewardItemType : int {
    eRTT_Unknown = 0,
    eRTT_Gold = 1,
    eRTT_Diamond = 2,
    eRTT_LotteryEggPoint = 3,
    eRTT_FestivalPointRMB = 4,
    eRTT_ArenaPoint = 5,
    eRTT_PvpLeaguePoint = 6,
    eRTT_CrossPvpPoint = 7,
    eRTT_ConsortiaPoint = 8,
    eRTT_LendaryPoint = 9,
    eRTT_ConsortiaSciTechPoint = 10,
    eRTT_FestivalPointFree = 11,
    eRTT_LotteryStorePoint = 12,
    eRTT_WarTokenPoint = 13,
    eRTT_StylishPoint = 14,
    eRTT_Exp = 100,
    eRTT_Power = 101,
    eRTT_Fatigue = 102,
    eRTT_WarTokenExp = 103,
    eRTT_Item = 200,
    eRTT_Egg = 300,
    eRTT_Rune = 400,
    eRTT_RuneId = 401,
    eRTT_Pet = 500,
    eRTT_PetItem = 501,
    eRTT_Bike = 600,
    eRTT_GiftBag = 700,
    eRTT_ConsortiaQuestStar = 800,
    eRTT_Activeness = 900,
    eRTT_AchievementPoint = 901,
    eRTT_PetExp = 1000,
    eRTT_SevenDayActivityPoint = 1100,
};

/// One reward of any kind, as the client shows it.
struct RewardItem {
    RewardItem(eRewardItemType rwdType, std::uint32_t id, std::uint32_t number, std::uint32_t index = 0)
        : rwdType(rwdType), id(id), number(number), index(index) {}

    eRewardItemType rwdType;

    /// What is given; 0 for plain amounts.
    std::uint32_t id;
    std::uint32_t number;

    /// The position in a server-side list of choices.
    std::uint32_t index;
};

}  // namespace wm
