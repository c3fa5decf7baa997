#pragma once

#include <cstdint>

#include "activities/events/partner/tolvek_config.h"
#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"
#include "items/reward_item.h"

namespace wm {

/// A reward for reaching a player level.
struct LevelRewardConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    /// The common rewards, then the partner-event item of the first pet's species when the row names one.
    RewardList GetRewardItemList(std::uint32_t firstPetCfgId) const;

    std::uint32_t Id = 0;
    std::uint32_t Level = 0;
    RewardConfigMgr rwdCfgMgr;

    /// The partner-event item that the first pet's species picks, when the row names them.
    TolvekItemConfig tolvekItemCfg;
};

using LevelRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, LevelRewardConfig>;

}  // namespace wm
