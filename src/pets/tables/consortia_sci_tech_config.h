#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// A level of a guild's research into one elemental type. Start-up does not load this table.
struct ConsortiaSciTechConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    int AttrType = 0;
    std::uint32_t SciTechLv = 0;
    float AddPercent = 0;
    std::uint32_t NeedConsortiaLv = 0;
    std::uint32_t CostGold = 0;
    std::uint32_t CostSciTechPoint = 0;
    std::uint32_t CostItem = 0;
    std::uint32_t CostItemNumber = 0;
};

using ConsortiaSciTechConfigMgr = ConfigMgrTemplate<std::uint32_t, ConsortiaSciTechConfig>;

class ConsortiaSciTechConfigTool {
public:
    static Ref<ConsortiaSciTechConfig> Get(ePetAttributeType type, std::uint32_t techLv);

    /// At the highest level, that level.
    static Ref<ConsortiaSciTechConfig> GetNext(ePetAttributeType type, std::uint32_t techLv);
};

}  // namespace wm
