/*
 * Answers a lost connection in a running game with one attempt at the chosen server.
 * OnDisconnected connects, OnConnected sends the saved login, and entering the main game counts as
 * success. A refusal, a timeout or a second loss ends the attempt and leads to
 * TriggerDisconnEvent. Run watches the time limits, and isReconnecting, which also stops walking,
 * tells LoginProcessModule to leave the new connection alone.
 */
#include "login/process/login_reconnect_module.h"

#include "app/game_process_mgr.h"
#include "app/trvx_process_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "login/process/login_info_module.h"
#include "login/process/login_process_module.h"
#include "login/web/web_replies.h"
#include "net/net_mgr.h"
#include "protocol/system/gate.pb.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eLoginReconnectState;

constexpr double kConnectSeconds = 6;
constexpr double kReplySeconds = 10;

// Init and Release both come here, so the edition must not change between them, or the listener
// would be removed from the wrong event.
Event<>& EnterMainGameEvent() {
    return Edition::IsVest() ? TRVXProcessMgr::Instance().OnEnterMainGameAction
                             : GameProcessMgr::Instance().OnEnterMainGameAction;
}

Ref<QNPHPReturn_GameServerInfoItem> ChosenServer() {
    return LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->GetSelectGateServerInfo();
}

// ChosenServer() can be null; the handlers below pass this check before they read its address or
// id.
bool isCanReconnect() {
    return ChosenServer() && SavedLogin::Read().IsComplete();
}

}  // namespace

void LoginReconnectModule::Init() {
    WalkMgr::Instance().RegCheckCanWalk(this);
    EnterMainGameEvent().Add(this, &LoginReconnectModule::OnEnterMainGame);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(
        this, [this](eGameStage target, eGameStage) { targetStage = target; });
    NetMgr& net = NetMgr::Instance();
    net.OnConnectSuccEvent.Add(this, &LoginReconnectModule::OnConnected);
    net.OnDisconnectAction.Add(this, &LoginReconnectModule::OnDisconnected);
    net.RegMsgAction(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES, this, &LoginReconnectModule::OnReconnectRes);
}

void LoginReconnectModule::Release() {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    EnterMainGameEvent().RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    NetMgr& net = NetMgr::Instance();
    net.OnConnectSuccEvent.RemoveAll(this);
    net.OnDisconnectAction.RemoveAll(this);
    net.UnRegMsgActions(this);
}

void LoginReconnectModule::Run() {
    // A connection lost at login is let be while that stage lasts. If the game has moved on to
    // another stage without a new connection, the loss is handled now, and OnDisconnected clears
    // the flag so that this happens once.
    if (isLostAtLogin && !IsAtOrBoundForLogin() && !StageMgr::Instance().IsInSwitchStage()) {
        OnDisconnected();
    }
    // The 10 seconds also cover the way into the main game, because an accepting reply does not
    // change the state. An attempt that began connecting at 100 is given up once the clock passes
    // 106.
    const double limit = loginReconState == eLRS_GateServConnecting ? kConnectSeconds : kReplySeconds;
    const double since = reconStateTimeDict.at(static_cast<std::size_t>(loginReconState));
    if (isReconnecting && Time::RealtimeSinceStartup() - since > limit) {
        pauseReconnect();
    }
}

// A failed connection is reported twice, and must not start the way back a second time.
bool LoginReconnectModule::IsAtOrBoundForLogin() const {
    const StageMgr& stages = StageMgr::Instance();
    return stages.IsInGameStage(eGameStage::eGS_Login) ||
           (stages.IsInSwitchStage() && targetStage == eGameStage::eGS_Login);
}

void LoginReconnectModule::OnDisconnected() {
    isLostAtLogin = IsAtOrBoundForLogin();
    if (isLostAtLogin) {
        return;
    }
    // A loss during an attempt means that the attempt has failed, so it is not repeated.
    if (isReconnecting || !isCanReconnect()) {
        // The state stays as it was: the world's next entry resets it.
        isReconnecting = false;
        LoginMgr::Instance().TriggerDisconnEvent();
        return;
    }
    if (StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight)) {
        // The battle is left for the world.
        StageMgr::Instance().SwitchScene(WalkMgr::Instance().GetSceneConfig());
    }
    // Both modules hear of the new connection: the flag lets OnConnected here go on and holds back
    // the verify request of LoginProcessModule.
    isReconnecting = true;
    NetMgr::Instance().Connect(ChosenServer()->ip, ChosenServer()->port);
    switchState(eLRS_GateServConnecting);
}

void LoginReconnectModule::OnConnected() {
    isLostAtLogin = false;
    // An ordinary login's connection, which LoginProcessModule handles.
    if (!isReconnecting) {
        return;
    }
    // The login may have been forgotten since the attempt began, and a connection in any other
    // state does not belong to this step.
    if (!isCanReconnect() || loginReconState != eLRS_GateServConnecting) {
        pauseReconnect();
        return;
    }
    const SavedLogin login = SavedLogin::Read();
    MSG::MsgClientToGateServerReconnectReq request;
    request.accountId = login.accountId;
    request.accesstoken = login.accessToken;
    request.serverId = ChosenServer()->id;
    NetMgr::Instance().SendMsg(MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ, request);
    switchState(eLRS_WaitingReconMsgRes);
}

// Only a refusal is acted on. After code 0 the state stays as it is until the main game is
// entered.
void LoginReconnectModule::OnReconnectRes(Ref<MSG::MsgClientToGateServerReconnectRes> reply) {
    if (loginReconState == eLRS_WaitingReconMsgRes && reply->errorCode != 0) {
        pauseReconnect();
    }
}

void LoginReconnectModule::OnEnterMainGame() {
    if (isReconnecting) {
        // Listeners hear eLRS_Success first and then eLRS_None from EndAttempt. After an ordinary
        // login they hear only eLRS_None.
        switchState(eLRS_Success);
    }
    EndAttempt();
}

void LoginReconnectModule::EndAttempt() {
    isReconnecting = false;
    switchState(eLRS_None);
}

// With the saved login gone, the end of the connection leads back to the login stage.
void LoginReconnectModule::pauseReconnect() {
    EndAttempt();
    // Has to come before Close: EndAttempt has cleared isReconnecting, so with a complete login
    // still saved OnDisconnected would start another attempt.
    SavedLogin::Forget();
    NetMgr::Instance().Close();
}

void LoginReconnectModule::switchState(eLoginReconnectState state) {
    loginReconState = state;
    // Only the new state keeps a time: on eLRS_WaitingReconMsgRes the array becomes 0, 0, now, 0.
    reconStateTimeDict.fill(0);
    reconStateTimeDict.at(static_cast<std::size_t>(state)) = Time::RealtimeSinceStartup();
    OnSwitchReconnStateAction(state);
    if (state != eLRS_None) {
        Log::Debug(MsgCfgTool::GetMessage("LoginReconnectModule_0"), state);
    }
}

}  // namespace wm
