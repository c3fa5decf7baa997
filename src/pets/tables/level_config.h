#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// An experience curve.
struct LevelConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "MonsterType"; }
    void LoadByLine() override;

    std::uint32_t MonsterType = 0;

    /// What a pet needs to leave each level; the first entry is that of level 0.
    List<std::uint32_t> Exp;
};

using LevelConfigMgr = ConfigMgrTemplate<std::uint32_t, LevelConfig>;

}  // namespace wm
