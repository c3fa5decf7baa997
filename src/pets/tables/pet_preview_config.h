#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// Where a species stands in a preview, alone or beside the player. A new record holds the default places.
struct PetPreviewConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    Vec3 Position;
    Vec3 Euler{0, -155, 0};
    float Scale = 1;
    Vec3 PlayerPosition{-0.5F, -0.13F, -1};
    Vec3 PlayerEuler{0, 180, 0};
    float PlayerScale = 1;
    Vec3 PositionInPlayerAndPet{0.5F, 0, 0};
    Vec3 EulerInPlayerAndPet{0, -155, 0};
    float ScaleInPlayerAndPet = 0.67F;
};

using PetPreviewConfigMgr = ConfigMgrTemplate<std::uint32_t, PetPreviewConfig>;

class PetPreviewConfigTool {
public:
    /// The default places for a species without a row.
    static Ref<PetPreviewConfig> SafeGet(std::uint32_t petCfgId);
    static float GetScale(std::uint32_t petCfgId) { return SafeGet(petCfgId)->Scale; }
};

}  // namespace wm
