/*
 * Boots the main edition and then drives it frame by frame. Waking puts a loading screen up from a
 * few preloaded bundles, starting brings up data, addresses, SDK and modules before GameVersionMgr
 * takes over, and each update passes control through modules, windows, bundles and SDK logic in
 * turn. The order of the calls matters, since later steps build on what earlier ones have set up.
 */
#include "app/launch/launch.h"

#include "app/boot.h"
#include "app/game_data_center.h"
#include "app/game_modules.h"
#include "app/screen_mgr.h"
#include "app/version/game_version_mgr.h"
#include "assets/game_ab_mgr.h"
#include "core/game_mgr.h"
#include "core/local_save.h"
#include "core/time_tool.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "login/web/php_url_mgr.h"
#include "sdk/bridge/qn_framework_scene_behaviour.h"
#include "sdk/qn_sdk_ad_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "sdk/sdk_access_node.h"
#include "ui/boxes/confirm_box_ui.h"
#include "ui/boxes/pre_ui_mgr.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/loading_ui.h"

namespace wm {

WM_COMPONENT(Launch);

void Launch::Awake() {
    BootObject::Awake();
    node->Add<QNFrameWorkSceneBehaviour>();
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
    QNSDKADMgr::Instance().Init();
    ScreenMgr::Instance().Init();
    UIMgr::Instance().Init();
    // The bundles of the loading and background windows are in this list, so it has to be loaded
    // before those two windows are used below.
    preLoadStreamAssets.Init({
        "config/sys/premessage",
        "config/sys/loadabpolicy",
        "dependent/ui/atlas/loading1atlas",
        "dependent/ui/atlas/ui2atlas",
        "dependent/ui/atlas/bigresatlas",
        "dependent/ui/atlas/font",
        "ui/loadingui",
        "ui/backgroundui",
        "ui/privacyui",
    });
    BackgroundUI::Instance().Init();
    LoadingUI::Instance().CheckLoadResource();
    LoadingUI::Instance().SetActive(true);
}

void Launch::Start() {
    TimeTool::SetTimeScale(1);
    GameDataCenter::Instance().InitGameVersionInfo();
    PhpUrlMgr::Instance().Init();
    LoadingUI::Instance().Init();
    GameDataCenter::Instance().Init();
    SdkMgr::Instance().Init();
    Boot::RequireSdkChooser();
    GameMgr::Instance().Init(GameModuleOrder());
    PreUIMgr::Instance().Init();
    GameABMgr::Instance().Init();
    HotFixedILABMgr::Instance().Init();
    GameVersionMgr::Instance().Start();
    // The timer's first tick is due at once, so it starts after the Init calls above.
    StartTask(UpdateTimerInSecond());
}

void Launch::Update() {
    GameMgr::Instance().Run();
    UIMgr::Instance().Run();
    // These two are needed before the window manager runs its windows.
    if (!UIMgr::Instance().Inited()) {
        ConfirmBoxUI::Instance().Run();
        LoadingUI::Instance().Run();
    }
    GameABMgr::Instance().Run();
    QNSDKLogicMgr::Instance().Run();
    OnTimerInFrameEvent();
}

void Launch::OnDestroy() {
    QNSDKADMgr::Instance().Release();
    HotFixedILABMgr::Instance().Release();
    // The modules go before the window manager, because a module's Release may still reach it:
    // EnterGameOpenUIMgr, for one, takes its subscription off UIMgr there.
    GameMgr::Instance().Release();
    UIMgr::Instance().Release();
    GameDataCenter::Instance().Release();
}

}  // namespace wm
