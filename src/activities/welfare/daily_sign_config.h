#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace wm {

/// The reward of one sign, by the count of signs it makes.
struct DailySignConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;

    /// The VIP level from which the reward is doubled; 0 for never.
    std::uint32_t VipDouble = 0;
    RewardConfigMgr rwdCfgMgr;
};

using DailySignConfigMgr = ConfigMgrTemplate<std::uint32_t, DailySignConfig>;

/// A chest that a count of signs opens.
struct DailySignBoxConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    std::uint32_t SignDay = 0;
    RewardConfigMgr rwdCfgMgr;
};

using DailySignBoxConfigMgr = ConfigMgrTemplate<std::uint32_t, DailySignBoxConfig>;

}  // namespace wm
