#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "runes/rune_enums.h"

namespace wm {

/// A fixed rune that rewards and quests name by id.
struct RuneConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "RuneID"; }
    void LoadByLine() override;

    std::uint32_t RuneID = 0;
    eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
    std::uint32_t Location = 0;
    std::uint32_t RuneStar = 0;
    eRuneRarityType RareLevel = eRuneRarityType::eRRT_None;
    std::uint32_t PowerLevel = 0;
    eRuneStatsType PrimaryStats = eRuneStatsType::eRST_None;
    float PrimaryNumber = 0;
    /// Four each; a type of 0 is no sub stat.
    List<eRuneStatsType> SubStats;
    List<float> SubStatsNumber;
};

using RuneConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneConfig>;

/// The costs and the odds of reaching a level.
struct RunePowerUpConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine() override;

    /// No purse holds this, so a missing cost refuses the power-up.
    static constexpr std::uint32_t kNoCost = 4294967295U;

    std::uint32_t GetStarCost(std::uint32_t star) const;
    std::uint32_t GetDustNumber(std::uint32_t star) const;

    std::uint32_t Lv = 0;
    List<std::uint32_t> StarGold;
    List<std::uint32_t> StarDustNumber;
    float Rate = 0;
};

using RunePowerUpConfigMgr = ConfigMgrTemplate<std::uint32_t, RunePowerUpConfig>;

struct RunePrimaryStarConfigInfo {
    float initValue = 0;
    float addValue = 0;
    float maxValue = 0;
};

/// How a main stat grows, for each star.
struct RunePrimaryStatsConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "StatsType"; }
    void LoadByLine() override;

    /// Null outside stars 1 to 6.
    const RunePrimaryStarConfigInfo* GetStarInfo(std::uint32_t star) const;

    eRuneStatsType StatsType = eRuneStatsType::eRST_None;
    List<RunePrimaryStarConfigInfo> StarInfoList;
};

using RunePrimaryStatsConfigMgr = ConfigMgrTemplate<eRuneStatsType, RunePrimaryStatsConfig>;

struct RuneSaleConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "StatsType"; }
    void LoadByLine() override;

    eRuneStatsType StatsType = eRuneStatsType::eRST_None;
    float UnitPrice = 0;
};

using RuneSaleConfigMgr = ConfigMgrTemplate<eRuneStatsType, RuneSaleConfig>;

/// How many runes of a type make a set on one pet, and what a set adds.
struct RuneTypeConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Type"; }
    void LoadByLine() override;

    eRuneTypeDef Type = eRuneTypeDef::eRDT_None;
    std::uint32_t SuitNumber = 0;
    std::uint32_t SuitPercent = 0;
};

using RuneTypeConfigMgr = ConfigMgrTemplate<eRuneTypeDef, RuneTypeConfig>;

/// What one converted rune of a star, rarity and level range yields.
struct RuneConvertConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t RuneStar = 0;
    std::uint32_t Rare = 0;
    std::uint32_t MinPower = 0;
    std::uint32_t MaxPower = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
};

using RuneConvertConfigMgr = ConfigMgrTemplate<std::uint32_t, RuneConvertConfig>;

class RuneConvertConfigTool {
public:
    static Ref<RuneConvertConfig> GetRuneConvertCfg(std::uint32_t star, std::uint32_t rarity,
                                                    std::uint32_t level);
};

}  // namespace wm
