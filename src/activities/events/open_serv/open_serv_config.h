#pragma once

#include <cstdint>
#include <string>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "items/reward_item.h"

namespace wm {

enum class ePetNumberType : int;

/// The kinds of seven-day task. 100 and 101 are goods, sold once.
enum class eOpenServAtyType : int {
    eOSAT_None = 0,
    eOSAT_PlayerLv = 1,
    eOSAT_FinishQuest = 2,
    eOSAT_BranchQuestNumber = 3,
    eOSAT_PetDex = 4,
    eOSAT_PetCatch = 5,
    eOSAT_PetCatchDiff = 6,
    eOSAT_PetLv_DELETE = 7,
    eOSAT_PetAddStar = 8,
    eOSAT_PetEvolute = 9,
    eOSAT_RuneType = 10,
    eOSAT_RuneStar = 11,
    eOSAT_RuneReinforce = 12,
    eOSAT_RuneTypeDiffPos = 13,
    eOSAT_GoHunting = 14,
    eOSAT_GoCave = 15,
    eOSAT_GoShip = 16,
    eOSAT_Area = 17,
    eOSAT_AreaContinueWin = 18,
    eOSAT_AreaTotalWin = 19,
    eOSAT_PvpLeague = 20,
    eOSAT_PvpLeagueContinueWin = 21,
    eOSAT_PvpLeagueTotalWin = 22,
    eOSAT_BerryPlan = 23,
    eOSAT_BerryPick = 24,
    eOSAT_Gym = 25,
    eOSAT_GymStar = 26,
    eOSAT_CostDiamond = 27,
    eOSAT_CostGold = 28,
    eOSAT_PayCurrency = 29,
    eOSAT_DrawLottery = 30,
    eOSAT_BuyPower = 31,
    eOSAT_BuyGold = 32,
    eOSAT_FinishAllDailyQuest = 33,
    eOSAT_InviteFriend = 34,
    eOSAT_ShareGame = 35,
    eOSAT_FriendAdd = 36,
    eOSAT_FriendGivePower = 37,
    eOSAT_PlayerFight = 38,
    eOSAT_EggGet = 39,
    eOSAT_EggHatch = 40,
    eOSAT_EvolveTrail = 41,
    eOSAT_RuneTowerNumber = 42,
    eOSAT_RuneTowerLayer = 43,
    eOSAT_FightNpc = 50,
    eOSAT_PetExpedition = 51,
    eOSAT_AttrConquest = 52,
    eOSAT_Forest = 53,
    eOSAT_PetExpeditionLayer = 54,
    eOSAT_PetLv = 60,
    eOSAT_PetDegree = 61,
    eOSAT_PetStar = 62,
    eOSAT_PetTrain = 63,
    eOSAT_PetIntimacy = 64,
    eOSAT_FightPower = 65,
    eOSAT_CrossLeague = 70,
    eOSAT_HonorLeague = 71,
    eOSAT_BuyItemByDiamond = 100,
    eOSAT_BuyItemByRMB = 101,
    eOSAT_Cnt = 102,
};

/// One task or one offer of a day of the seven-day event.
struct OpenServAtyRewardConfig : ConfigBase {
    void LoadByLine() override;

    /// The common rewards, then the event points that the task pays.
    RewardList GetRewardItemList() const;

    /// Counted on the client from the pet collection.
    bool IsPetNumberType() const;
    ePetNumberType GetPetNumberType() const;
    bool IsShop() const;

    std::uint32_t ID = 0;
    std::uint32_t Day = 0;
    eOpenServAtyType AtyType = eOpenServAtyType::eOSAT_None;
    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
    std::uint32_t GetPoint = 0;
    std::string Desc;

    /// Day × 10 + the tab, counted from 1.
    std::uint32_t TabCategory = 0;
    RewardConfigMgr rwdCfgMgr;
};

using OpenServAtyRewardList = List<Ref<OpenServAtyRewardConfig>>;

class OpenServAtyRewardConfigMgr : public Singleton<OpenServAtyRewardConfigMgr>,
                                   public ConfigTable<std::uint32_t, OpenServAtyRewardConfig> {
public:
    /// Empty for a day without rows.
    OpenServAtyRewardList GetListByDayIndex(std::uint32_t day) const;

    /// The day's rows by category, both in table order.
    OrderedMap<std::uint32_t, OpenServAtyRewardList> GetDictByDayIndex(std::uint32_t day) const;

protected:
    void OnLoaded() override;

private:
    OrderedMap<std::uint32_t, OpenServAtyRewardList> dayRewardDict;
};

/// A chest that the event's points open.
struct OpenServPointRewardConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NeedPoint = 0;
    RewardConfigMgr rwdCfgMgr;
};

class OpenServPointRewardConfigMgr : public Singleton<OpenServPointRewardConfigMgr>,
                                     public ConfigTable<std::uint32_t, OpenServPointRewardConfig> {
public:
    /// The chest of the most points; the first of equals.
    Ref<OpenServPointRewardConfig> MaxRewardConfig() const { return maxRewardConfig; }

protected:
    void OnLoaded() override;

private:
    Ref<OpenServPointRewardConfig> maxRewardConfig;
};

}  // namespace wm
