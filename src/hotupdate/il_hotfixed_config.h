#pragma once

#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// A row of the resource server's list of script libraries.
struct ILHotfixedConfig : ConfigBase {
    void LoadByLine() override {
        ID = GetValueOr("ID", ID);
        NextHotFixedID = GetValueOr("NextHotFixedID", NextHotFixedID);
        WM_READ_COLUMNS(Name, Version);
    }

    int ID = 0;

    /// The library's folder, on the server and here.
    std::string Name;
    int NextHotFixedID = -1;

    /// The client version that it belongs to.
    std::string Version;
};

using ILHotfixedConfigMgr = ConfigMgrTemplate<int, ILHotfixedConfig>;

}  // namespace wm
