#pragma once

#include <string>

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// Says how early one bundle is installed.
class LoadABPolicyConfig : public ConfigBase {
public:
    std::string_view GetFirstKeyName() const override { return "AssetName"; }
    void LoadByLine() override;

    std::string AssetName;
    int Weight = 0;
    bool IsForceUpdateRemote = false;
    bool IsInStreamAssets = false;
};

class LoadABPolicyConfigMgr : public Singleton<LoadABPolicyConfigMgr>,
                              public ConfigTable<std::string, LoadABPolicyConfig> {
public:
    void Init();
};

}  // namespace wm
