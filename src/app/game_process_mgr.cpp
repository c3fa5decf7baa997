#include "app/game_process_mgr.h"

#include "app/config_tables.h"
#include "app/game_data_center.h"
#include "app/start_login.h"
#include "assets/local_asset_mgr.h"
#include "config/config_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/game_tool.h"
#include "engine/base/clock.h"
#include "engine/gui/font.h"
#include "engine/scene/prefab.h"
#include "net/net_mgr.h"
#include "quests/guide/guide_ui.h"
#include "ui/boxes/confirm_box_ui.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_init_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr char kRoleAnimationBundle[] = "model/role/roleanimation";
constexpr char kRoleAnimation[] = "RoleAnimation";

bool TryLoad(BaseUI& window) {
    bool isLoaded = false;
    Guard(window.ResourceName(), [&] { isLoaded = window.CheckLoadResource(); });
    return isLoaded;
}

Task AskToRetry() {
    const auto isAsking = MakeRef<bool>(true);
    ConfirmBoxUI::Instance().ShowRetryOrQuit(PreMsgCfgTool::GetMessage("GameProcessMgr_PreloadFailed"),
                                             [isAsking] { *isAsking = false; });
    co_await Until([isAsking] { return !*isAsking; });
}

// One window, and the frame that it takes.
Task Preload(Handle<BaseUI> window) {
    if (window) {
        while (!TryLoad(*window)) {
            co_await AskToRetry();
        }
        Guard(window->ResourceName(), [&] { window->Init(); });
    }
    co_await NextFrame();
}

// The typeface for wide characters is megabytes long, and would stall the first window to show one.
void PreloadWideTypeface() {
    if (const Ref<Font>& font = Font::Default()) {
        font->GlyphOf(U'、');
    }
}

Task loadEnterGameInitUI() {
    UIInitMgr& preloads = UIInitMgr::Instance();
    // The vest edition loads none of these, and still takes a frame for each.
    const bool isVestPack = GameDataCenter::Instance().isVestPack;
    for (const Handle<BaseUI>& window : preloads.GetEnterGameLoadUIList()) {
        if (isVestPack) {
            co_await NextFrame();
            continue;
        }
        co_await Preload(window);
        preloads.AddBackThreadLoadNumber();
    }
    PreloadWideTypeface();
    preloads.SetInitUIAllLoaded();
}

}  // namespace

WM_GAME_MODULE(GameProcessMgr);

void GameProcessMgr::Init() {
    startTime = Time::Now();
    WalkMgr::Instance().RegCheckChangeScene(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GameProcessMgr::OnSwitchGameStageSuccess);
    ConfigMgr::Instance().OnLoadAllConfigFinishedAction.Add(this,
                                                            [this] { CoDelegator::Coroutine(InitAllUI()); });
    NetMgr::Instance().RegMsgAction(MSG_PLAYER_ENTERWORLD, this, &GameProcessMgr::OnEnterWorld);
}

void GameProcessMgr::Release() {
    WalkMgr::Instance().UnRegCheckChangeScene(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    ConfigMgr::Instance().OnLoadAllConfigFinishedAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void GameProcessMgr::Start() {
    CoDelegator::Coroutine(ConfigMgr::Instance().LoadingConfig(ConfigTableOrder()));
}

void GameProcessMgr::FirstEnterMainScene() {
    isFirstEnterMainScene = true;
    OnFirstEnterSceneFinshedAction();
}

Task GameProcessMgr::InitAllUI() {
    LogElapsed("GameProcessMgr_0");
    for (const Handle<BaseUI>& window : UIInitMgr::Instance().GetPreLoadUIList()) {
        co_await Preload(window);
    }
    LogElapsed("GameProcessMgr_2");
    co_await NextFrame();
    GuideUI::Instance().SetVisible(true);
    SystemTipsUI::Instance().SetVisible(false);
    UIMgr::Instance().SetInited();
    OnResourceLoadFinishedAction();
    CreateRoleAnimationEvents();
    StartLogin();
    CoDelegator::Coroutine(loadEnterGameInitUI());
    LogElapsed("GameProcessMgr_3");
}

// Its object sets up the role models' animation events, and holds them for the whole run.
void GameProcessMgr::CreateRoleAnimationEvents() {
    const Ref<Prefab> setup =
        LocalAssetMgr::Instance().LoadABAsset<Prefab>(kRoleAnimationBundle, kRoleAnimation);
    if (setup) {
        GameTool::DontDestroyChildOnLoad(setup->Instantiate());
    }
}

void GameProcessMgr::OnEnterWorld() {
    isEnterWorld = true;
    OnEnterMainGameAction();
}

void GameProcessMgr::OnSwitchGameStageSuccess(eGameStage stage, eGameStage) {
    if (stage == eGameStage::eGS_Login) {
        isEnterWorld = false;
    }
}

void GameProcessMgr::LogElapsed(std::string_view messageKey) const {
    Log::Info(MsgCfgTool::GetMsgCfgFormat(messageKey, Time::Now() - startTime));
}

}  // namespace wm
