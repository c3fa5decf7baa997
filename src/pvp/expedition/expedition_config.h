#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "pvp/expedition/expedition_types.h"
#include "world/npc/fight/npc_pet_config.h"

namespace wm {

/// One time period of the expedition.
struct ExpeditionConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "TimePeriod"; }
    void LoadByLine() override;

    std::uint32_t TimePeriod = 0;
    std::string StartTime;
    std::string EndTime;
};

/// One layer of one period and difficulty: the NPC fought there and what beating it gives.
struct ExpeditionNpcConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PeriodNumber = 0;
    eExpeditionDiffcultyType Diffculty = eExpeditionDiffcultyType::eEDT_None;
    /// The layer, from 1.
    std::uint32_t NpcIndex = 0;
    std::string NpcName;
    std::string Model;
    Vec3 Location;
    Vec3 Rotation;
    std::uint32_t FightEffectId = 0;
    std::uint32_t GetExp = 0;
    std::uint32_t GetGold = 0;
    std::uint32_t GetDiamond = 0;
    List<std::uint32_t> ItemId;
    /// Parallel to `ItemId`.
    List<std::uint32_t> ItemNumber;
};

struct ExpeditionNpcPetConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

/// A box that belongs to the player from a pass level on: free once, then bought.
struct ExpeditionRwdBoxConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PassLevel = 0;
    List<std::uint32_t> VIPBuyCostDiamond;
    RewardConfigMgr rwdCfgMgr;
};

struct ExpeditionLayerRwdConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Layer"; }
    void LoadByLine() override;

    std::uint32_t Layer = 0;
    std::string BackGroundMusic;
    RewardConfigMgr rwdCfgMgr;
};

class ExpeditionConfigMgr : public Singleton<ExpeditionConfigMgr>,
                            public ConfigTable<std::uint32_t, ExpeditionConfig> {
public:
    /// The last row of that period; none without a log.
    Ref<ExpeditionConfig> GetConfigByTimePeriod(std::uint32_t timePeriod) const;
};

class ExpeditionNpcConfigMgr : public Singleton<ExpeditionNpcConfigMgr>,
                               public ConfigTable<std::uint32_t, ExpeditionNpcConfig> {
public:
    /// In table order, not by layer.
    List<Ref<ExpeditionNpcConfig>> GetExpeditionNpcCfgs(std::uint32_t timePeriod,
                                                        eExpeditionDiffcultyType difficulty) const;
    Ref<ExpeditionNpcConfig> GetExpeditionNpcCfg(std::uint32_t timePeriod,
                                                 eExpeditionDiffcultyType difficulty,
                                                 std::uint32_t npcIndex) const;
};

class ExpeditionNpcPetConfigMgr : public Singleton<ExpeditionNpcPetConfigMgr>,
                                  public ConfigTable<std::uint32_t, ExpeditionNpcPetConfig> {
public:
    /// In table order.
    List<Ref<ExpeditionNpcPetConfig>> GetExpeditionNpcPet(std::uint32_t npcCfgId) const;
};

using ExpeditionRwdBoxConfigMgr = ConfigMgrTemplate<std::uint32_t, ExpeditionRwdBoxConfig>;
using ExpeditionLayerRwdConfigMgr = ConfigMgrTemplate<std::uint32_t, ExpeditionLayerRwdConfig>;

/// The boxes by pass level, for the script library's box window. Sorted once and kept.
class ExpeditionRwdBoxConfigTool {
public:
    static const List<Ref<ExpeditionRwdBoxConfig>>& GetSortedConfigs();
    /// The box of the highest threshold reached; none below the lowest.
    static Ref<ExpeditionRwdBoxConfig> GetByPassLevel(std::uint32_t passLevel);
};

/// The layer rewards by layer, for the script library. Sorted once and kept.
class ExpeditionLayerRwdConfigTool {
public:
    static const List<Ref<ExpeditionLayerRwdConfig>>& GetSortedCfgs();
};

}  // namespace wm
