#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/reward_config_mgr.h"

namespace wm {

/// A reward for a count of days logged in.
struct AccumulateLoginConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    std::uint32_t Id = 0;
    std::uint32_t Days = 0;
    RewardConfigMgr rwdCfgMgr;
};

using AccumulateLoginConfigMgr = ConfigMgrTemplate<std::uint32_t, AccumulateLoginConfig>;

}  // namespace wm
