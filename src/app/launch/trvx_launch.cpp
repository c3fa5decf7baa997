/*
 * Boots the vest edition and then drives it. Waking marks the edition, loads the bundles in two
 * rounds and shows the loading screen between them; starting sets up data, addresses and SDK, then
 * the edition's own modules, and ends by handing over to GameVersionMgr. Each update runs those
 * modules before the windows, and the frame event comes last.
 */
#include "app/launch/trvx_launch.h"

#include "app/boot.h"
#include "app/game_data_center.h"
#include "app/launch/trvx_loading_ui.h"
#include "app/launch/trvx_mgr.h"
#include "app/screen_mgr.h"
#include "app/version/game_version_mgr.h"
#include "assets/pre_load_streaming_assets.h"
#include "core/edition.h"
#include "core/time_tool.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "login/web/php_url_mgr.h"
#include "sdk/bridge/qn_framework_scene_behaviour.h"
#include "sdk/qn_sdk_ad_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/boxes/pre_ui_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/background_ui.h"

namespace wm {

WM_COMPONENT(TRVXLaunch);

void TRVXLaunch::Awake() {
    BootObject::Awake();
    // Set before the managers below are made, because shared code such as ReturnMainSceneMgr
    // branches on it.
    Edition::SetVest(true);
    IsUseFul = true;
    node->Add<QNFrameWorkSceneBehaviour>();
    ScreenMgr::Instance().Init();
    UIMgr::Instance().Init();
    // The first round holds what the loading window needs, so that the window can be up before the
    // second round is loaded.
    PreLoadStreamingAssets().Init({
        "config/sys/premessage",
        "dependent/ui/atlas/trvxnoalphaatlas2",
        "dependent/ui/atlas/font",
        "ui/trvxloadingui",
        "dependent/ui/atlas/bigresatlas",
        "dependent/ui/atlas/ui2atlas",
        "dependent/ui/atlas/hotfixatlas",
        "ui/privacyui",
    });
    TRVXLoadingUI& loading = TRVXLoadingUI::Instance();
    loading.CheckLoadResource();
    loading.Init();
    loading.SetActive(true);
    // Includes the background's bundle, and so comes before BackgroundUI is initialised.
    preLoadStreamAssets.Init({"dependent/ui/atlas/trvxmainatlas", "ui/trvxloadingui", "ui/trvxbackgroundui"});
    BackgroundUI::Instance().Init();
}

void TRVXLaunch::Start() {
    TimeTool::SetTimeScale(1);
    GameDataCenter& data = GameDataCenter::Instance();
    data.InitGameVersionInfo();
    PhpUrlMgr::Instance().Init();
    QNSDKADMgr::Instance().Init();
    data.Init();
    data.isVestPack = true;
    Boot::RequireSdkChooser();
    PreUIMgr::Instance().Init();
    TRVXMgr::Instance().Init();
    HotFixedILABMgr::Instance().Init();
    GameVersionMgr::Instance().Start();
    StartTask(UpdateTimerInSecond());
}

void TRVXLaunch::Update() {
    TRVXMgr::Instance().Run();
    UIMgr::Instance().Run();
    QNSDKLogicMgr::Instance().Run();
    OnTimerInFrameEvent();
}

void TRVXLaunch::OnDestroy() {
    QNSDKADMgr::Instance().Release();
    HotFixedILABMgr::Instance().Release();
    // Modules are released while the window manager and the game data still exist, so their
    // Release can still use both.
    TRVXMgr::Instance().Release();
    UIMgr::Instance().Release();
    GameDataCenter::Instance().Release();
}

}  // namespace wm
