#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "config/pet_attribute_type.h"

namespace wm {

/// One row of the attribute chart.
struct AttributeConfig : ConfigBase {
    void LoadByLine() override;

    /// The attacking `ePetAttributeType`.
    std::uint32_t ID = 0;

    /// The damage multiplier against each defending attribute.
    OrderedMap<std::uint32_t, float> Value;
};

using AttributeConfigMgr = ConfigMgrTemplate<std::uint32_t, AttributeConfig>;

}  // namespace wm
