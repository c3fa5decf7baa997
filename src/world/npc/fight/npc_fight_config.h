#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm {

struct RewardItem;

enum class eNpcFightDifficultyType : std::uint32_t {
    eNFDT_Normal = 1,
    eNFDT_Hard = 2,
    eNFDT_Hell = 3,
};

struct NpcFightSweepRwdCfg {
    std::uint32_t itemId = 0;
    std::uint32_t odds = 0;
    std::uint32_t mustNumber = 0;
};

/// What a sweep can give: "item,odds,must;item,odds,must".
class NpcFightSweepRewardCfgMgr {
public:
    /// A list of fewer than two entries gives nothing.
    void Load(const ConfigBase& row, std::string_view column);

    List<NpcFightSweepRwdCfg> sweepRwdInfoPtrList;
};

/// One difficulty of an NPC's fight.
struct NpcFightConfig : ConfigBase {
    void LoadByLine() override;

    /// One item reward per sweep item, each item once.
    List<Ref<RewardItem>> GetSweepRwdItemList() const;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    std::uint32_t FinishQuestCanFight = 0;
    std::uint32_t FinishQuestTargetCanFight = 0;
    eNpcFightDifficultyType Difficulty = eNpcFightDifficultyType::eNFDT_Normal;
    std::uint32_t CostPower = 0;
    std::uint32_t GetExp = 0;
    std::uint32_t GetGold = 0;
    std::string NpcHeadImage;
    NpcFightSweepRewardCfgMgr SweepReward;
    List<std::uint32_t> BuyFightCntCostDiamond;
    std::uint32_t RoundNumber = 0;
    int ShowOrder = 0;
};

using NpcFightConfigMgr = ConfigMgrTemplate<std::uint32_t, NpcFightConfig>;

/// An NPC's fight rows by difficulty.
class NpcFightConfigDict {
public:
    /// Logs the difficulty's name when it is missing.
    Ref<NpcFightConfig> GetConfig(eNpcFightDifficultyType difficulty) const;

    OrderedMap<eNpcFightDifficultyType, Ref<NpcFightConfig>> config;
};

}  // namespace wm
