#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// One tip of the loading screen.
struct LoadingTipsConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::string Tip;
};

using LoadingTipsConfigMgr = ConfigMgrTemplate<std::uint32_t, LoadingTipsConfig>;

}  // namespace wm
