/*
 * Runs a change of stage as a chain of coroutines. SwitchStage and SwitchScene announce the start,
 * wait for the bundle policy to be idle and have the bundles checked; SwitchStageCO then frees
 * memory, waits for windows and tables, and loads or unloads the scene. The chain ends in
 * CompleteSwitch or FailSwitch, both of which clear isInSwitchStage. additiveSceneName links one
 * switch to the next: while it is set, a scene lies over the world, and the next switch starts by
 * unloading it.
 */
#include "world/stage/stage_mgr.h"

#include <array>

#include "assets/asset_bundle_mgr.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/local_asset_mgr.h"
#include "config/config_init_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/edition.h"
#include "core/time_tool.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/script/script.h"
#include "hotupdate/hot_app.h"
#include "sdk/platform_utility.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_init_mgr.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using enum eGameStage;

// Indexed by the value of eGameStage, so both orders must match. A stage added to the enum without
// a name here would leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(eGS_Cnt)> kSceneNames{
    "Launch", "Login", "Main", "Fight", "YaoJiangJi_01", "XuanJueJieMian", "XuanVKJieMian_01"};
constexpr float kVestPauseSeconds = 2.5F;
// The windows of the world's first screen are among the first that the background preload brings.
constexpr std::uint32_t kLeastPreloadedWindows = 13;

// In the vest edition this is false for every stage, so each scene replaces the one before.
bool IsLoadedOverWorld(eGameStage stage) {
    return !Edition::IsVest() && (stage == eGS_Fight || stage == eGS_Lottery || stage == eGS_SelectPet);
}

std::string BundleOf(eGameStage stage, const std::string& sceneName) {
    return Format(stage == eGS_Fight ? "scene/battle/{0}" : "scene/main/{0}", sceneName);
}

bool IsBundlePolicyIdle() {
    return !LoadABPolicyMgr::Instance().IsLoadingAB();
}

Task WaitForWindowsAndTables() {
    // The waits run in this order: a first batch of windows, then the whole UI, then the tables
    // read in the background. The costliest tables are loaded only after that.
    co_await Until(
        [] { return UIInitMgr::Instance().GetLoadedBackThreadCfgNumber() >= kLeastPreloadedWindows; });
    co_await Until([] { return UIInitMgr::Instance().IsInitUIAllLoaded(); });
    co_await Until([] { return ConfigInitMgr::Instance().IsBackThreadLoadedFinished(); });
    ConfigInitMgr::Instance().LoadMostCostTimeCfg();
}

}  // namespace

void StageMgr::SwitchStage(eGameStage stage, std::string sceneName) {
    if (sceneName.empty()) {
        if (stage == eGS_Fight || stage == eGS_Main) {
            return;
        }
        // The checked access throws for eGS_Cnt or any other value outside the table.
        sceneName = kSceneNames.at(static_cast<std::size_t>(stage));
    }
    CoDelegator::Coroutine(SwitchStageTask(stage, std::move(sceneName)));
}

void StageMgr::SwitchScene(const Ref<SceneConfig>& scene) {
    if (scene) {
        CoDelegator::Coroutine(SwitchSceneTask(scene));
    }
}

Ref<SceneLoad> StageMgr::ForceSwitchStage(eGameStage stage, std::string sceneName) {
    // The stage changes at once, before the load is done, while lastGameStage and isInSwitchStage
    // stay as they were.
    currentGameStage = stage;
    return SceneManager::LoadSceneAsync(std::move(sceneName));
}

// Here and below, a subscriber's error must not leave the switch running for good.
void StageMgr::BeginSwitch(eGameStage target) {
    // Set before the event, so subscribers already find walking and scene changes barred.
    // currentGameStage still names the stage being left.
    isInSwitchStage = true;
    Guard("OnStartSwitchGameStageAction", [&] { OnStartSwitchGameStageAction(target, currentGameStage); });
}

Task StageMgr::SwitchStageTask(eGameStage target, std::string sceneName) {
    BeginSwitch(target);
    co_await EndOfFrame();
    // Captures copies, because this coroutine may have ended by the time CheckAB calls back.
    const auto load = [this, target, sceneName] { CoDelegator::Coroutine(SwitchStageCO(target, sceneName)); };
    // The launch stage and the vest edition load directly, without the bundle check.
    if (target == eGS_Launch || Edition::IsVest()) {
        load();
        co_return;
    }
    co_await Until(IsBundlePolicyIdle);
    LoadABPolicyMgr::Instance().CheckAB(BundleOf(target, sceneName), load, false);
}

Task StageMgr::SwitchSceneTask(Ref<SceneConfig> scene) {
    // On iOS the old scene's mesh was added separately, so it is taken out here; LoadNavData adds
    // the new one once the scene is loaded.
    if (PlatformUtility::IsIOS()) {
        navDataInstance.Remove();
    }
    BeginSwitch(eGS_Main);
    co_await EndOfFrame();
    co_await Until(IsBundlePolicyIdle);
    LoadABPolicyMgr::Instance().CheckScene(
        scene, [this, scene] { CoDelegator::Coroutine(SwitchStageCO(eGS_Main, scene->Scene)); });
}

Task StageMgr::SwitchStageCO(eGameStage target, std::string sceneName) {
    // The way into a battle is on screen, and must not stutter.
    if (target != eGS_Fight) {
        Assets::ReleaseAllUnused();
        Script::CollectGarbage();
    }
    // A scene that replaces the world's does so under the loading screen: what that did not show is not drawn
    // until the new scene is in. Over the world, or back to it, the world's pictures are about to show again.
    if (additiveSceneName.empty() && !IsLoadedOverWorld(target)) {
        Texture::LeaveUnshown();
    }
    if (Edition::IsVest()) {
        co_await WaitForVestLibrary(target);
    } else if (target > eGS_Login) {
        co_await WaitForWindowsAndTables();
    }
    // Over a scene that lies on top, the login scene comes without a mesh of its own.
    const bool isWholeLoad = additiveSceneName.empty();
    // isWholeLoad is read before this call because BeginSceneLoad changes additiveSceneName. From
    // the world to a battle the name is set and the battle loads on top; back to the world it is
    // cleared, no load is returned, and the switch goes straight to CompleteSwitch.
    if (const Ref<SceneLoad> load = BeginSceneLoad(target, sceneName)) {
        while (!load->isDone) {
            Guard("OnSwitchGameStageProcessAction", [&] { OnSwitchGameStageProcessAction(load->progress); });
            co_await NextFrame();
        }
        // Leaves before CompleteSwitch, so a failed load raises neither of the success events.
        if (load->failed) {
            FailSwitch(target, sceneName);
            co_return;
        }
        if (isWholeLoad) {
            LoadNavData(target, sceneName);
        }
        // Only a scene that replaced another gives up its bundle here; those loaded over the world
        // and the login scene keep theirs.
        if (isWholeLoad && !IsLoadedOverWorld(target) && !sceneName.empty() &&
            !Contains(sceneName, "Login")) {
            AssetBundleMgr::Instance().Unload(Format("scene/main/{0}", sceneName));
        }
    }
    co_await CompleteSwitch(target);
}

Task StageMgr::WaitForVestLibrary(eGameStage target) const {
    // Still the stage before the current one, since CompleteSwitch has not yet run for this
    // switch. The pause therefore applies when the stage being left was itself entered from login.
    if (lastGameStage == eGS_Login) {
        co_await Seconds(kVestPauseSeconds);
    }
    if (target >= eGS_Main) {
        // Either of the two being finished ends the wait.
        co_await Until([] { return HotApp::IsCfgLoadFinished() || HotApp::IsUILoadFinished(); });
    }
}

Ref<SceneLoad> StageMgr::BeginSceneLoad(eGameStage target, const std::string& sceneName) {
    if (!additiveSceneName.empty()) {
        // The name is cleared as the unload starts, so the next switch counts as a whole load
        // again.
        SceneManager::UnloadScene(std::exchange(additiveSceneName, {}));
        return target == eGS_Login ? SceneManager::LoadSceneAsync(sceneName) : nullptr;
    }
    if (IsLoadedOverWorld(target)) {
        // Remembered before the load has finished; FailSwitch clears it if the scene does not
        // arrive.
        additiveSceneName = sceneName;
        return SceneManager::LoadSceneAsync(sceneName, LoadSceneMode::Additive);
    }
    return SceneManager::LoadSceneAsync(sceneName);
}

Task StageMgr::CompleteSwitch(eGameStage target) {
    CoDelegator::DelayFrameAction([] { UIMgr::Instance().UiRoot()->SetActive(true); });
    // Going from Main to Fight leaves lastGameStage at Main and currentGameStage at Fight, and
    // both events below report that pair.
    lastGameStage = std::exchange(currentGameStage, target);
    Guard("OnSwitchGameStagePreSuccessAction",
          [&] { OnSwitchGameStagePreSuccessAction(currentGameStage, lastGameStage); });
    co_await NextFrame();
    // Cleared before the success event, so its subscribers find the switch over and may start
    // another. During the event a frame earlier it was still set.
    isInSwitchStage = false;
    TimeTool::SetTimeScale(1);
    OnSwitchGameStageSuccessAction(currentGameStage, lastGameStage);
}

// Elsewhere the mesh is part of the scene itself.
void StageMgr::LoadNavData(eGameStage target, const std::string& sceneName) {
    if (!PlatformUtility::IsIOS() || Edition::IsVest() || target != eGS_Main) {
        return;
    }
    const Ref<NavMeshData> mesh = LocalAssetMgr::Instance().LoadABAsset<NavMeshData>(
        Format("scene/main/{0}_navmesh", sceneName), "NavMesh");
    // A missing mesh is logged but does not fail the switch: the stage is still entered, without
    // navigation data from here.
    if (!mesh) {
        Log::Error(MsgCfgTool::GetMessage("StageMgr_0"), sceneName);
        return;
    }
    navDataInstance.Add(mesh);
}

void StageMgr::FailSwitch(eGameStage target, const std::string& sceneName) {
    // Forgets a scene that never came in, or the next switch would try to unload it.
    // currentGameStage is not touched, so the game still counts as being in the stage it was
    // leaving.
    additiveSceneName.clear();
    isInSwitchStage = false;
    TimeTool::SetTimeScale(1);
    // Shown at once, whereas CompleteSwitch puts this off through DelayFrameAction.
    UIMgr::Instance().UiRoot()->SetActive(true);
    OnSwitchGameStageFailedAction(target, sceneName);
}

}  // namespace wm
