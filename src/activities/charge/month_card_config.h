#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace wm {

/// A month card: what buying it gives, and its daily diamonds in the reward columns.
struct MonthCardConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "CardType"; }
    void LoadByLine() override;

    std::uint32_t CardType = 0;
    std::uint32_t BuyGetDiamond = 0;
    RewardConfigMgr rwdCfgMgr;
};

using MonthCardConfigMgr = ConfigMgrTemplate<std::uint32_t, MonthCardConfig>;

}  // namespace wm
