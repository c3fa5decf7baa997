#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// A kind of item that lies in a scene.
struct DropItemConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t Type = 0;

    /// Where the server puts it.
    std::uint32_t SceneId = 0;
    Vec3 Position;

    std::string Model;
    float PickRange = 0;
    std::uint32_t ItemId = 0;
    std::uint32_t ItemNumber = 0;
    std::string PickSFX;
};

using DropItemConfigMgr = ConfigMgrTemplate<std::uint32_t, DropItemConfig>;

}  // namespace wm
