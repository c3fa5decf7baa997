#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

enum class eStatusType : int {
    eST_None = 0,
    eST_Repel = 1,
    eST_Character = 10,
    eST_Shiny = 11,
    eST_Individual = 12
};

/// A timed or permanent status that an item gives the player.
struct StatusConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eStatusType StatusType{};

    /// How the status ends, and the parameter of that ending.
    std::uint32_t ExpiredType = 0;
    std::uint32_t ExpiredParam = 0;

    std::uint32_t Param1 = 0;
    std::uint32_t Param2 = 0;
};

using StatusConfigMgr = ConfigMgrTemplate<std::uint32_t, StatusConfig>;

}  // namespace wm
