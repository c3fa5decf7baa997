#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A pet or an egg that is given as a reward.
struct PetItemConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    bool IsEgg = false;
    std::uint32_t PetId = 0;
    bool IsShiny = false;
};

using PetItemConfigMgr = ConfigMgrTemplate<std::uint32_t, PetItemConfig>;

}  // namespace wm
