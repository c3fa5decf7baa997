#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"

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

struct RewardItem;
using RewardList = List<Ref<RewardItem>>;

/// One reward of any kind, as the client shows it.
struct RewardItem {
    RewardItem(eRewardItemType rwdType, std::uint32_t id, std::uint32_t number, std::uint32_t index = 0)
        : rwdType(rwdType), id(id), number(number), index(index) {}

    /// A rune, by its type, star, slot and rarity.
    RewardItem(eRewardItemType rwdType, std::uint32_t param1, std::uint32_t param2, std::uint32_t param3,
               std::uint32_t param4)
        : rwdType(rwdType), param1(param1), param2(param2), param3(param3), param4(param4) {}

    /// Pairs ids and counts by position, leaving out the pairs with a zero. Ids without a count are logged.
    static RewardList CreateItemRewardList(const List<std::uint32_t>& itemIds,
                                           const List<std::uint32_t>& numbers);
    static RewardList CreateItemRewardList(const List<int>& itemIds, const List<int>& numbers);

    /// Pairs ids and counts by position as they are, zeros too, as far as both lists go.
    static RewardList PairItemRewards(const List<std::uint32_t>& itemIds, const List<std::uint32_t>& numbers);

    /// Whether there is anything to show.
    bool IsValid() const;

    /// The quality, from 1 to 5.
    std::uint32_t GetRank() const;
    std::uint32_t GetSynthesisId() const { return 0; }

    eRewardItemType rwdType;

    /// What is given; 0 for plain amounts.
    std::uint32_t id = 0;
    std::uint32_t number = 0;

    /// The position in a server-side list of choices.
    std::uint32_t index = 0;

    /// A rune's four numbers. For a pet or an egg the first is 1 when it is shiny.
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
    std::uint32_t param3 = 0;
    std::uint32_t param4 = 0;
};

}  // namespace wm
