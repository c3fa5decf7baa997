#include "app/game_process_mgr.h"

#include "app/config_tables.h"
#include "config/config_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/pending.h"
#include "net/net_mgr.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/framework/ui_mgr.h"
#include "ui/ui_init_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

bool Preload(const Handle<BaseUI>& window) {
    if (!window) {
        return true;
    }
    if (!window->CheckLoadResource()) {
        return false;
    }
    return Guard(window->ResourceName(), [&] { window->Init(); });
}

Task LoadEnterGameInitUI() {
    UIInitMgr& preloads = UIInitMgr::Instance();
    for (const Handle<BaseUI>& window : preloads.GetEnterGameLoadUIList()) {
        Preload(window);
        preloads.AddBackThreadLoadNumber();
        co_await NextFrame();
    }
    preloads.SetInitUIAllLoaded();
}

}  // namespace

WM_GAME_MODULE(GameProcessMgr);

void GameProcessMgr::Init() {
    startTime = Time::Now();
    Pending("WalkMgr.RegCheckChangeScene");
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &GameProcessMgr::OnSwitchGameStageSuccess);
    ConfigMgr::Instance().OnLoadAllConfigFinishedAction.Add(this,
                                                            [this] { CoDelegator::Coroutine(InitAllUI()); });
    NetMgr::Instance().RegMsgAction(MSG_PLAYER_ENTERWORLD, this, &GameProcessMgr::OnEnterWorld);
}

void GameProcessMgr::Release() {
    Pending("WalkMgr.UnRegCheckChangeScene");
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
        Preload(window);
        co_await NextFrame();
    }
    LogElapsed("GameProcessMgr_2");
    co_await NextFrame();
    Pending("GuideUI.SetVisible");
    SystemTipsUI::Instance().SetVisible(false);
    UIMgr::Instance().SetInited();
    OnResourceLoadFinishedAction();
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Login);
    Pending("LoginMgr.EnterGameHandler");
    CoDelegator::Coroutine(LoadEnterGameInitUI());
    LogElapsed("GameProcessMgr_3");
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
