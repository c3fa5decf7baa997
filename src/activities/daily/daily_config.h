#pragma once

#include <cstdint>
#include <string>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "engine/base/list.h"

namespace wm {

/// What a daily task asks for; the go button leads to its feature.
enum class DailyTaskType : int {
    eDTT_CompleteTask = 1,
    eDTT_CostPower = 2,
    eDTT_CatchPet = 3,
    eDTT_PetUpStar = 4,
    eDTT_ReinforceRune = 5,
    eDTT_FightNpc = 6,
    eDTT_FightPlayer = 7,
    eDTT_ShareGame = 8,
    eDTT_RuneTower = 9,
    eDTT_Arena = 10,
    eDTT_Boat = 11,
    eDTT_EvolveTail = 12,
    eDTT_PvpLeague = 13,
    eDTT_HonorPvp = 14,
    eDTT_LotteryEgg = 15,
    eDTT_BuyPower = 16,
    eDTT_BuyStoreItem = 17,
    eDTT_BuyGold = 18,
    eDTT_ConsortiaDonation = 19,
    eDTT_AttrConquest = 20,
    eDTT_Forest = 21,
    eDTT_Expedition = 22,
    eDTT_CostDiamond = 23,
    eDTT_PetUpDegree = 24,
    eDTT_PetTrain = 25,
    eDTT_PetIntimacy = 26,
    eDTT_SendFriendPower = 27,
    eDTT_Detective = 28,
    eDTT_CorssPvpLeague = 29,
    eDTT_Hunting = 30,
    eDTT_DefeatPet = 31,
};

/// One daily task: its target count and what claiming it gives.
struct DailyConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    DailyTaskType TaskTypeNumber{};
    std::uint32_t Group = 0;
    std::string TaskName;
    std::string Describe;
    std::uint32_t Param1 = 0;
    std::uint32_t Activeness = 0;
    std::uint32_t GetPower = 0;
    std::uint32_t GetExp = 0;
    std::uint32_t GoldReward = 0;
    std::uint32_t DiamondReward = 0;
    std::uint32_t LotteryEggPoint = 0;
    std::uint32_t ItemID = 0;
    std::uint32_t ItemNumber = 0;
};

using DailyConfigMgr = ConfigMgrTemplate<std::uint32_t, DailyConfig>;

enum class eActiveRewardBoxType : int {
    Daily = 1,
    Weekly = 2,
};

/// An activeness chest of the day or of the week.
struct DailyQuestRwdConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eActiveRewardBoxType BoxRwdType{};
    std::uint32_t NeedActiveness = 0;
    RewardConfigMgr rwdCfgMgr;
};

class DailyQuestRwdConfigMgr : public Singleton<DailyQuestRwdConfigMgr>,
                               public ConfigTable<std::uint32_t, DailyQuestRwdConfig> {
public:
    /// The chests of that period, in the order of the rows.
    static List<Ref<DailyQuestRwdConfig>> GetConfigByType(eActiveRewardBoxType type);
};

}  // namespace wm
