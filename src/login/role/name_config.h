#pragma once

#include "config/config_mgr_template.h"

// The two halves of a random role name.
namespace wm {

struct FirstNameConfig : ConfigBase {
    void LoadByLine() override;

    int ID = 0;
    std::string FirstName;
};

struct LastNameConfig : ConfigBase {
    void LoadByLine() override;

    int ID = 0;
    std::string LastName;
};

using FirstNameConfigMgr = ConfigMgrTemplate<int, FirstNameConfig>;
using LastNameConfigMgr = ConfigMgrTemplate<int, LastNameConfig>;

}  // namespace wm
