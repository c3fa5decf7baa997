#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A step of the star grade.
struct PetStarConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t Star = 0;
    std::uint32_t SubStar = 0;

    /// With that of all steps before.
    float TotalWeight = 0;
};

using PetStarConfigMgr = ConfigMgrTemplate<std::uint32_t, PetStarConfig>;

class PetStarConfigTool {
public:
    static Ref<PetStarConfig> GetStarByCfg(std::uint32_t star, std::uint32_t subStar);
    static Ref<PetStarConfig> GetNextStarByCfg(std::uint32_t star, std::uint32_t subStar);
};

}  // namespace wm
