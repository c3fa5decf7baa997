#include "config/config_mgr.h"

#include "config/config_init_mgr.h"
#include "engine/base/pending.h"

namespace wm {
namespace {

void TellHotAppThatTablesAreIn() {
    // The method "OnLoadAllConfigFinished" of the scripts' "HotApp".
    Pending("ILObjectModel.GetSingleInstance");
}

bool AreHotAppModulesReady() {
    // Its field "IsModuleFinished".
    Pending("ILObjectModel.GetSingleInstance");
    return true;
}

}  // namespace

WM_GAME_MODULE(ConfigMgr);

Task ConfigMgr::LoadingConfig(ConfigLists lists) {
    ConfigInitMgr::Instance().Init(lists);
    const auto entries = ConfigInitMgr::Instance().GetPreLoadCfgActionList();
    int loaded = 0;
    for (const ConfigListEntry& entry : entries) {
        ConfigRegistry::Load(entry);
        OnLoadConfigAction(++loaded, static_cast<int>(entries.size()));
        co_await NextFrame();
    }
    StartTask(StartLoadBackThreadLoadConfig());
    if (OnLoadAllConfigFinishedAction) {
        TellHotAppThatTablesAreIn();
        StartTask(HotAppLoadFinishedHandle());
    }
}

Task ConfigMgr::StartLoadBackThreadLoadConfig() {
    ConfigInitMgr& progress = ConfigInitMgr::Instance();
    for (const ConfigListEntry& entry : progress.GetBackThreadCfgActionList()) {
        ConfigRegistry::Load(entry);
        progress.AddBackThreadLoadNumber();
        co_await NextFrame();
    }
    progress.SetBackThreadLoadedFinished();
}

Task ConfigMgr::HotAppLoadFinishedHandle() {
    co_await Until(AreHotAppModulesReady);
    OnLoadAllConfigFinishedAction();
}

}  // namespace wm
