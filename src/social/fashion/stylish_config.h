#pragma once

#include "config/config_mgr_template.h"
#include "world/model/stylish_type.h"
#include "world/player_role_type.h"

namespace wm {

/// One piece of clothing.
struct StylishConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    eStylishType StylishType = eStylishType::eST_Hat;
    ePlayerRoleType SexType = ePlayerRoleType::ePST_RoleMale;

    /// The part id, as an outfit record holds it.
    std::uint32_t Param = 0;
    std::string Name;
    std::string Desc;
};

using StylishConfigMgr = ConfigMgrTemplate<std::uint32_t, StylishConfig>;

}  // namespace wm
