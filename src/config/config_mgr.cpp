/*
 * Runs start-up loading as a chain of coroutines. `LoadingConfig` hands both lists to
 * `ConfigInitMgr`, loads the first with a frame after each entry, then starts the second list and,
 * if anyone listens, a wait for the script modules. The two started tasks do not wait for each
 * other.
 */
#include "config/config_mgr.h"

#include "assets/game_ab_mgr.h"
#include "config/config_init_mgr.h"
#include "hotupdate/hot_app.h"

namespace wm {

WM_GAME_MODULE(ConfigMgr);

// The tables keep what was loaded at start: bundles updated later change none of them.
void ConfigMgr::Init() {
    GameABMgr::Instance().OnNewABUpdateAction.Add(this, &ConfigMgr::OnNewABUpdate);
}

void ConfigMgr::Release() {
    GameABMgr::Instance().OnNewABUpdateAction.Remove(this, &ConfigMgr::OnNewABUpdate);
}

Task ConfigMgr::LoadingConfig(ConfigLists lists) {
    ConfigInitMgr::Instance().Init(lists);
    const auto entries = ConfigInitMgr::Instance().GetPreLoadCfgActionList();
    int loaded = 0;
    for (const ConfigListEntry& entry : entries) {
        ConfigRegistry::Load(entry);
        // Counts entries tried, not entries that succeeded: a table whose load logged an error
        // still moves the count on, so it reaches the total.
        OnLoadConfigAction(++loaded, static_cast<int>(entries.size()));
        co_await NextFrame();
    }
    StartTask(startLoadBackThreadLoadConfig());
    // Tested at this moment only. With no listener yet, the script library is not notified and the
    // event is not raised in this run, so subscribe before the first list ends.
    if (OnLoadAllConfigFinishedAction) {
        HotApp::OnLoadAllConfigFinished();
        StartTask(hotAppLoadFinishedHandle());
    }
}

Task ConfigMgr::startLoadBackThreadLoadConfig() {
    ConfigInitMgr& progress = ConfigInitMgr::Instance();
    for (const ConfigListEntry& entry : progress.GetBackThreadCfgActionList()) {
        ConfigRegistry::Load(entry);
        progress.AddBackThreadLoadNumber();
        co_await NextFrame();
    }
    progress.SetBackThreadLoadedFinished();
}

Task ConfigMgr::hotAppLoadFinishedHandle() {
    co_await Until(HotApp::IsModuleFinished);
    OnLoadAllConfigFinishedAction();
}

}  // namespace wm
