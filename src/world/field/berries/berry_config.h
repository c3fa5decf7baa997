#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// Where a berry plot lies. The server's announcement places it; the row turns it and sizes its reach.
struct BerrySoftSoilConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    Vec3 Position;

    /// Euler angles in degrees.
    Vec3 Rotation;
    float TriggerRange = 0;
};

using BerrySoftSoilConfigMgr = ConfigMgrTemplate<std::uint32_t, BerrySoftSoilConfig>;

/// A berry that can be planted, by its item id.
struct BerryPlantConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// Hung on the ripe plant; none when empty.
    std::string Model;
};

using BerryPlantConfigMgr = ConfigMgrTemplate<std::uint32_t, BerryPlantConfig>;

}  // namespace wm
