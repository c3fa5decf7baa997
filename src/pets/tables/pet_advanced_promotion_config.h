#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// The stat weight of a degree.
struct PetAdvancedPromotionConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "AdvancedLevel"; }
    void LoadByLine() override;

    std::uint32_t AdvancedLevel = 0;
    std::uint32_t LastPromotionDegree = 0;
    std::uint32_t NextPromotionDegree = 0;

    /// With that of all degrees before.
    float TotalWeight = 0;
};

using PetAdvancedPromotionConfigMgr = ConfigMgrTemplate<std::uint32_t, PetAdvancedPromotionConfig>;

class PetAdvancedPromotionConfigTool {
public:
    static Ref<PetAdvancedPromotionConfig> GetPetAdvancedPromotionCfgPtr(std::uint32_t degree);
};

}  // namespace wm
