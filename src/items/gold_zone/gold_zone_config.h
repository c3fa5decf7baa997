#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// A scene of NPCs to fight, entered for an item or for power.
struct GoldZoneConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t SceneId = 0;
    std::uint32_t CostItem = 0;
    std::uint32_t CostPower = 0;
    List<std::uint32_t> Npc;
    std::string Desc;
};

using GoldZoneConfigMgr = ConfigMgrTemplate<std::uint32_t, GoldZoneConfig>;

}  // namespace wm
