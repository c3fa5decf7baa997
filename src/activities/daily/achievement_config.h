#pragma once

#include <cstdint>
#include <string>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {

enum class ePetNumberType : int;
struct RewardItem;

enum class eAchievementType : int {
    eAT_Unknown = -1,
    eAT_CatchPet = 1,
    eAT_PetDex = 10,
    eAT_DefeatedNpc = 20,
    eAT_PetExpedition = 21,
    eAT_AttrConquest = 22,
    eAT_Hunting = 23,
    eAT_Forest = 24,
    eAT_RuneTowerLoayer = 25,
    eAT_PetLv = 30,
    eAT_PetDegree = 31,
    eAT_PetStar = 32,
    eAT_PetTrain = 33,
    eAT_PetIntimacy = 34,
    eAT_FightPower = 35,
    eAT_Arena = 40,
    eAT_PvpLeague = 41,
    eAT_CrossLeague = 42,
    eAT_HonorLeague = 43,
    eAT_GymStarter = 300,
    eAT_Cnt = 301,
};

/// One step of an achievement: its kind, target and rewards, points among them.
struct AchievementConfig : ConfigBase {
    void LoadByLine() override;

    List<Ref<RewardItem>> GetAchieveRwdList() const;

    /// The kinds whose progress the client counts among the player's pets.
    bool IsPetNumberType() const;
    ePetNumberType GetPetNumberType() const;

    std::uint32_t ID = 0;
    std::string Achievement;
    std::string Describe;
    std::string Icon;
    std::string IconAtlas;
    eAchievementType Action = eAchievementType::eAT_Unknown;
    std::uint32_t Progress = 0;
    std::uint32_t Condition = 0;
    std::uint32_t AchievePoint = 0;
    std::uint32_t GetExp = 0;
    std::uint32_t GoldReward = 0;
    std::uint32_t DiamondReward = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
};

/// The steps, and each kind's chain of them in the order of their ids.
class AchievementConfigMgr : public Singleton<AchievementConfigMgr>,
                             public ConfigTable<std::uint32_t, AchievementConfig> {
public:
    const OrderedMap<eAchievementType, List<Ref<AchievementConfig>>>& SortedCfgDict() const {
        return sortedCfgDict;
    }

protected:
    void OnLoaded() override;

private:
    OrderedMap<eAchievementType, List<Ref<AchievementConfig>>> sortedCfgDict;
};

/// A chest that opens at a total of achievement points.
struct AchievementBoxConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NeedAchievePoint = 0;
    RewardConfigMgr rwdConfigMgr;
};

class AchievementBoxConfigMgr : public Singleton<AchievementBoxConfigMgr>,
                                public ConfigTable<std::uint32_t, AchievementBoxConfig> {
public:
    /// By rising threshold.
    const List<Ref<AchievementBoxConfig>>& GetSortedConfigs() const { return sortedConfigs; }

protected:
    void OnLoaded() override;

private:
    List<Ref<AchievementBoxConfig>> sortedConfigs;
};

class AchievementConfigTool {
public:
    /// The kind's first step not yet claimed, or its last when all are; none for a kind without steps.
    static Ref<AchievementConfig> GetConfigByProcess(eAchievementType type);
};

class AchievementBoxConfigTool {
public:
    static const List<Ref<AchievementBoxConfig>>& GetSortedConfigs() {
        return AchievementBoxConfigMgr::Instance().GetSortedConfigs();
    }
};

}  // namespace wm
