#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// A nature.
struct CharacteristicsConfig : ConfigBase {
    void LoadByLine() override;

    /// What it multiplies a stat by. Hit points are exempt, which is for the caller to see to.
    float FactorOf(ePetValueType stat) const;

    std::uint32_t ID = 0;
    std::string Name;

    /// The `ePetValueType` that it raises, and the one it lowers; below 1 for none.
    int AddValueType = 0;
    int DelValueType = 0;
};

using CharacteristicsConfigMgr = ConfigMgrTemplate<std::uint32_t, CharacteristicsConfig>;

}  // namespace wm
