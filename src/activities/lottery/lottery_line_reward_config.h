#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace wm {

/// The reward of one line of the ball lottery's board.
struct LotteryLineRewardConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t Weight = 0;
    RewardConfigMgr rwdCfgMgr;
};

using LotteryLineRewardConfigMgr = ConfigMgrTemplate<std::uint32_t, LotteryLineRewardConfig>;

}  // namespace wm
