#include "ui/framework/window_host.h"

#include "assets/asset_bundle_mgr.h"
#include "engine/base/task.h"
#include "hotupdate/adaptors/base_ui_il_adaptor.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/loading_ui.h"
#include "ui/hud/main_scene_ui_mgr.h"
#include "ui/ui_init_mgr.h"
#include "world/effects/sound_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm::WindowHost {

void PlaySound(const std::string& name) {
    SoundMgr::Instance().PlaySFX(name);
}

bool IsInLaunchStage() {
    return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Launch);
}

void InitPreloads() {
    UIInitMgr::Instance().Init();
}

bool ArePreloadsDone() {
    return UIInitMgr::Instance().IsInitUIAllLoaded();
}

Ref<BaseUI> CreateScriptWindow(const std::string& className) {
    return BaseUIILAdaptor::Create(className);
}

void CountLoadedLayout(const std::string& bundleName) {
    // The agreement's window comes long before the preloads, and must not send the bar to their share of it.
    if (UIInitMgr::Instance().IsContainUIName(bundleName) && UIMgr::Instance().IsContainUI("LoadingUI")) {
        LoadingUI::Instance().UpdateLoadedUI();
    }
}

namespace {

// Dropping a layout's template costs a good part of what reading it did, so it waits out the window's first
// frame and the next, which builds its first model.
Task UnloadAfterTheFirstFrames(std::string bundleName) {
    co_await EndOfFrame();
    co_await NextFrame();
    co_await NextFrame();
    AssetBundleMgr::Instance().Unload(bundleName);
}

}  // namespace

void UnloadLayoutBundle(const std::string& bundleName) {
    StartTask(UnloadAfterTheFirstFrames(bundleName));
}

void ShowBorderBackground() {
    BackgroundUI::Instance().SetActive(true);
}

void AddSceneRepelUI(BaseUI& window) {
    MainSceneUIMgr::Instance().AddSceneRepelUI(&window);
}

bool IsMainSceneUI(const BaseUI& window) {
    return MainSceneUIMgr::Instance().GetMainSceneUI().Any(
        [&](const Handle<BaseUI>& part) { return part.Get() == &window; });
}

void ReportOpened(const std::string& layoutName) {
    if (const Ref<NormalGuideModule> guide = GuideMgr::Instance().GetGuideModule<NormalGuideModule>()) {
        guide->CheckUIGuideTriggerEvent(layoutName);
    }
}

}  // namespace wm::WindowHost
