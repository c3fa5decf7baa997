#pragma once

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// Names a sprite by number, for other tables to refer to.
class AtlasConfig : public ConfigBase {
public:
    std::string_view GetFirstKeyName() const override { return "Id"; }
    void LoadByLine() override;

    int Id = 0;
    std::string AtlasName;
    std::string SpriteName;
};

using AtlasConfigMgr = ConfigMgrTemplate<int, AtlasConfig>;

}  // namespace wm
