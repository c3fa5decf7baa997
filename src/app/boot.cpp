#include "app/boot.h"

#include "app/debug/gm_console_key.h"
#include "app/scene_failure.h"
#include "app/version/startup_steps.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/local_asset_mgr.h"
#include "assets/pre_load_streaming_assets.h"
#include "core/client_config.h"
#include "core/local_save.h"
#include "engine/base/log.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "sdk/sdk_mgr.h"
#include "sdk/stand_in_host.h"
#include "world/stage/stage_mgr.h"

namespace wm::Boot {
namespace {

constexpr char kConfiguredBackEnd[] = "CONFIGURED_BACK_END";
constexpr char kSdkChooser[] = "SDKMgr";

// What one back end has told the client would otherwise override the configuration of the next.
void ForgetOtherBackEnd() {
    const std::string& configured = ClientConfig::Current().backEndUrl;
    if (LocalSave::GetString(kConfiguredBackEnd) != configured) {
        LocalSave::DeleteKey(LocalSaveDef::WEB_PHP_URL);
        LocalSave::SetString(kConfiguredBackEnd, configured);
    }
}

// The first scene may already have to say that the back end is down, so these come before it.
void CreateWindowRoot() {
    PreLoadStreamingAssets().Init(
        {"config/sys/premessage", "dependent/ui/atlas/ui2atlas", "dependent/ui/atlas/font"});
    StartupSteps::LoadPreMessages();
    const Handle<Node> root = UIRoot::Create("UI Root")->GetNode();
    root->KeepAcrossScenes();
    // A layout that is missing costs its window only; opening it logs that.
    for (const char* name : {"ConfirmBoxUI", "VersionBoxUI", "HotUpdateUI", "NEffectUI"}) {
        if (const Ref<Prefab> layout = LocalAssetMgr::Instance().LoadResource("UI", name, true, {})) {
            layout->Instantiate(root)->SetActive(false);
        } else {
            Log::Error("The start-up window {0} has no layout", name);
        }
    }
}

}  // namespace

void Start() {
    ForgetOtherBackEnd();
    StandInHost::PlugInIfConfigured();
    GmConsoleKey::AddIfConfigured();
    AssetBundleMgr::Instance().ServeEngine();
    CreateWindowRoot();
    StageMgr::Instance().OnSwitchGameStageFailedAction.Add(nullptr, OnSceneFailure);
    if (!SceneManager::LoadScene("Link")) {
        throw Error("The application package is incomplete");
    }
}

void RequireSdkChooser() {
    if (!Node::FindInScenes(kSdkChooser)) {
        Node::Create(kSdkChooser)->Add<SDKMgr>();
    }
}

}  // namespace wm::Boot
