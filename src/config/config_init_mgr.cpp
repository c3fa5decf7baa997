#include "config/config_init_mgr.h"

#include <utility>

#include "engine/base/pending.h"

namespace wm {

bool ConfigInitMgr::IsBackThreadLoadedFinished() const {
    if (!isBackThreadFinished) {
        return false;
    }
    // The field "IsCfgLoadFinished" of the scripts' "HotApp".
    Pending("ILObjectModel.GetSingleInstance");
    return true;
}

void ConfigInitMgr::LoadMostCostTimeCfg() {
    if (!std::exchange(isLoadMostCostTimeCfg, true)) {
        ConfigRegistry::Load({"RuneConfigMgr", "Rune"});
    }
}

}  // namespace wm
