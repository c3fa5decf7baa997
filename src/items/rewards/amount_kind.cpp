/*
 * Holds one fixed table that describes plain amounts: their quality, matching currency, texts and
 * picture. Both Of overloads search it from the top by one column and hand out a pointer into it,
 * or null when no row fits. The table is constant and lives as long as the program, so callers may
 * keep the pointer and must not free it.
 */
#include "items/rewards/amount_kind.h"

#include <algorithm>

namespace wm {
namespace {

using enum eRewardItemType;
using enum eCurrencyType;
using enum AmountKind::Use;

// Columns follow the member order of AmountKind, so moving a member there means reordering every
// row. A row may stop early and the rest take their defaults: the eRTT_ConsortiaSciTechPoint row
// ends up with kNowhere, empty texts and "UI1Atlas". The uses are bits: kTip | kName is 3, which
// leaves out kDescription (4).
constexpr AmountKind kKinds[] = {
    {eRTT_Gold, 2, eCT_Gold, kEverywhere, "Currency_Gold", "Currency_Gold_Desc"},
    {eRTT_Diamond, 4, eCT_Diamond, kEverywhere, "Currency_Diamond", "Currency_Diamond_Desc"},
    {eRTT_LotteryEggPoint, 5, eCT_LotteryEggPoint, kEverywhere, "LotteryEggPoint", "LotteryEggPoint_Desc"},
    {eRTT_FestivalPointRMB, 4, eCT_FestivalPointRMB, kEverywhere, "FestivalPointRMB",
     "FestivalPointRMB_Desc"},
    {eRTT_ArenaPoint, 3, eCT_ArenaPoint, kTip, "ArenaPoint", "ArenaPoint_Desc"},
    {eRTT_PvpLeaguePoint, 3, eCT_PvpLeaguePoint, kTip, "PvpLeaguePoint", "PvpLeaguePoint_Desc"},
    {eRTT_CrossPvpPoint, 3, eCT_CrossPvpPoint, kTip, "CrossPvpPoint", "CrossPvpPoint_Desc"},
    {eRTT_ConsortiaPoint, 3, eCT_ConsortiaPoint, kTip, "ConsortiaPoint", "ConsortiaPoint_Desc"},
    {eRTT_LendaryPoint, 3, eCT_LendaryPoint, kTip, "LendaryPoint", "LendaryPoint_Desc"},
    {eRTT_ConsortiaSciTechPoint, 3, eCT_ConsortiaSciTechPoint},
    {eRTT_FestivalPointFree, 2, eCT_FestivalPointFree, kEverywhere, "FestivalPointFree",
     "FestivalPointFree_Desc"},
    {eRTT_LotteryStorePoint, 2, eCT_LotteryStorePoint, kEverywhere, "LotteryEggStorePoint",
     "LotteryEggStorePoint_Desc"},
    {eRTT_WarTokenPoint, 3, eCT_WarToken, kTip | kName, "WarTokenStorePoint", "WarTokenStorePoint_Desc"},
    {eRTT_StylishPoint, 3, eCT_Stylish, kTip | kName, "StylishStorePoint", "StylishStorePoint_Desc"},
    {eRTT_Exp, 2, eCT_None, kEverywhere, "Exp", "Exp_Desc", "Exp"},
    {eRTT_Power, 2, eCT_None, kEverywhere, "Power", "Power_Desc", "Power"},
    {eRTT_Fatigue, 2, eCT_None, kEverywhere, "Fatigue", "Fatigue_Desc", "Fatigue"},
    {eRTT_WarTokenExp, 2, eCT_None, kName | kDescription, "WarTokenExp", "WarTokenExp", "Lmzl_EXP"},
    {eRTT_ConsortiaQuestStar, 2, eCT_None, kNowhere, "", "", "ConsortiaQuestStar"},
    // Unnamed: their toasts show the count alone.
    {eRTT_Activeness, 3, eCT_None, kNowhere, "", "", "RWX_huoyueka", "UI17Atlas"},
    {eRTT_AchievementPoint, 3, eCT_None, kNowhere, "", "", "AchievePoint"},
    {eRTT_PetExp, 3, eCT_None, kName | kDescription, "ItemPressUI_0", "ItemPressUI_2", "PetExp"},
    {eRTT_SevenDayActivityPoint, 3, eCT_None, kName | kDescription, "ItemPressUI_1", "ItemPressUI_3",
     "Qiri_Yanjiudian"},
};

// The member pointer serves as the projection, so one search covers both columns. The first match
// wins, and reaching the end of the array becomes null.
template <class Key>
const AmountKind* FindKind(Key AmountKind::* member, Key key) {
    const AmountKind* found = std::ranges::find(kKinds, key, member);
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace

const AmountKind* AmountKind::Of(eRewardItemType type) {
    return FindKind(&AmountKind::type, type);
}

const AmountKind* AmountKind::Of(eCurrencyType currency) {
    // Many rows carry eCT_None; without this test the search would return the first of them, the
    // eRTT_Exp row, for no currency at all.
    return currency == eCT_None ? nullptr : FindKind(&AmountKind::currency, currency);
}

}  // namespace wm
