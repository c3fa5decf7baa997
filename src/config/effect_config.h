#pragma once

#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// Where a visual effect's asset lies.
struct EffectConfig : ConfigBase {
    void LoadByLine() override;

    int ID = 0;
    std::string EffectFolder;
    std::string EffectName;
};

using EffectConfigMgr = ConfigMgrTemplate<int, EffectConfig>;

}  // namespace wm
