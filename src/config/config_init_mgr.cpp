/*
 * Joins two completion flags into one answer, and reloads one table at most once, since the flag
 * is set before the load.
 */
#include "config/config_init_mgr.h"

#include <utility>

#include "hotupdate/hot_app.h"

namespace wm {

bool ConfigInitMgr::IsBackThreadLoadedFinished() const {
    return isBackThreadFinished && HotApp::IsCfgLoadFinished();
}

void ConfigInitMgr::LoadMostCostTimeCfg() {
    if (!std::exchange(isLoadMostCostTimeCfg, true)) {
        ConfigRegistry::Load({"RuneConfigMgr", "Rune"});
    }
}

}  // namespace wm
