/*
 * Drives the login as a chain of server answers, each of which starts the next step. The login
 * server's address leads to a connection, its greeting to a token check or the platform's login,
 * either of these to the server list, and the chosen server to a second connection that is
 * verified with the saved login. switchLoginState records the step and starts its clock, while Run
 * watches that clock and the connection each time it is called and either reports a timeout or
 * starts over. Both connections go through NetMgr, so addresses tell them apart.
 */
#include "login/process/login_process_module.h"

#include "app/game_data_center.h"
#include "app/game_process_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/local_save.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "login/login_mgr.h"
#include "login/process/login_info_module.h"
#include "login/process/login_reconnect_module.h"
#include "login/web/web_requests.h"
#include "login/windows/notice_ui.h"
#include "net/net_mgr.h"
#include "protocol/system/gate.pb.h"
#include "protocol/system/login.pb.h"
#include "ui/boxes/confirm_box_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/version_box_ui.h"
#include "ui/boxes/waiting_ui.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eLoginState;

// The longest waits, in seconds, for the steps that Run watches.
constexpr double kAddressSeconds = 10;
constexpr double kLoginServerSeconds = 15;
constexpr double kVerifySeconds = 8;
constexpr double kPlayerInfoSeconds = 13;
constexpr float kSoonestRetrySeconds = 7;
constexpr float kLatestRetrySeconds = 14;
constexpr float kServerListRetrySeconds = 1;
constexpr std::uint32_t kTokenRefused = 1;

/// The states' names are the messages "LoginProcessModule_8" and on.
constexpr int kStateNameOffset = 7;

// The waiting display goes away even when no message follows. During a stage switch or on the main
// stage the message is dropped, and onOk with it, so callers cannot count on onOk being run.
void ShowMsgBox(std::string_view messageKey, Action<> onOk) {
    WaitingUI::Instance().ShowUI(false);
    if (StageMgr::Instance().IsInSwitchStage() || StageMgr::Instance().IsInGameStage(eGameStage::eGS_Main)) {
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage(messageKey),
                                          std::move(onOk));
}

// The first choice asks again after a second, the second quits the game. The lambda keeps its own
// copy of ask, because the caller's may be a temporary that is gone by the time of the click.
void OfferToAskAgain(const Action<>& ask) {
    ConfirmBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, PreMsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_3"),
        MsgCfgTool::GetMessage("LoginProcessModule_5"), PreMsgCfgTool::GetMessage("QNSDKAPIPayMgr_11"),
        PreMsgCfgTool::GetMessage("VersionUI_UpdateForcedExit"),
        [ask] { CoDelegator::DelaySecondsAction(kServerListRetrySeconds, ask); }, Application::Quit);
}

void StartOver() {
    LoginMgr::Instance().EnterGameHandler();
}

}  // namespace

void LoginProcessModule::Init() {
    NetMgr& net = NetMgr::Instance();
    net.OnConnectSuccEvent.Add(this, &LoginProcessModule::OnConnected);
    // LoginInfoModule is used without a null check here and in Release, so LoginMgr has to hold it
    // at both times.
    const auto info = LoginMgr::Instance().GetLoginModule<LoginInfoModule>();
    info->OnLoginInfoUpdateAction.Add(this, &LoginProcessModule::onLoginInfoUpdateAction);
    info->OnLoginCheckSuccessAction.Add(this, &LoginProcessModule::onLoginCheckSuccessAction);
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, [this] { switchLoginState(eLS_EnterGame); });
    net.RegMsgAction(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, this, &LoginProcessModule::OnTokenChecked);
    net.RegMsgAction(MSG_CLIENT_TO_GATESERVER_VERIFY_RES, this, &LoginProcessModule::OnVerified);
}

void LoginProcessModule::Release() {
    NetMgr::Instance().OnConnectSuccEvent.RemoveAll(this);
    const auto info = LoginMgr::Instance().GetLoginModule<LoginInfoModule>();
    info->OnLoginInfoUpdateAction.RemoveAll(this);
    info->OnLoginCheckSuccessAction.RemoveAll(this);
    GameProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void LoginProcessModule::Logout() {
    // An empty address makes the next ConnenctLoginServer ask for it again instead of reusing the
    // old one.
    loginServIp.clear();
    loginServPort = 0;
    switchLoginState(eLS_None);
}

// Restarts the wait clock on every call, even for the same state, and shows the waiting display
// only for the three states named below. eLS_None hides it and writes no log.
void LoginProcessModule::switchLoginState(eLoginState state) {
    loginState = state;
    waitStartTime = Time::RealtimeSinceStartup();
    WaitingUI::Instance().ShowUI(state == eLS_WebLoginInfo || state == eLS_LSConnecting ||
                                 state == eLS_WaitingPlayerInfo);
    if (state != eLS_None) {
        // eLS_WebLoginInfo is 1 and gives "LoginProcessModule_8"; eLS_EnterGame is 7 and gives
        // "LoginProcessModule_14".
        const std::string nameKey =
            Format("LoginProcessModule_{0}", kStateNameOffset + static_cast<int>(state));
        Log::Debug(MsgCfgTool::GetMessage("LoginProcessModule_15"), MsgCfgTool::GetMessage(nameKey));
    }
}

void LoginProcessModule::ConnenctLoginServer() {
    // Set before the checks, so even a call that finds the step under way puts off the automatic
    // restart by at least 7 seconds.
    reconnectTime = Time::RealtimeSinceStartup();
    // The address decides the step: without one it is requested, with one the connection is made
    // at once. The state comparisons keep a repeated call from sending a second request or
    // connecting twice.
    if (loginServIp.empty() && loginState != eLS_WebLoginInfo) {
        switchLoginState(eLS_WebLoginInfo);
        WebReqLoginServerInfo::Req({this, &LoginProcessModule::OnLoginServerAddress});
    } else if (!loginServIp.empty() && loginState != eLS_LSConnecting) {
        switchLoginState(eLS_LSConnecting);
        NetMgr::Instance().Connect(loginServIp, loginServPort);
    }
}

void LoginProcessModule::OnLoginServerAddress(Ref<QNPHPReturn_GameLoginServerInfo> address) {
    if (!address) {
        ShowMsgBox("LoginProcessModule_3", {this, &LoginProcessModule::RetryLoginServer});
        return;
    }
    loginServIp = address->ip;
    loginServPort = address->port;
    // From here on Run's checks may work; until the first address has come they stay off.
    isInited = true;
    switchLoginState(eLS_LSConnecting);
    NetMgr::Instance().Connect(loginServIp, loginServPort);
}

// Before the first address the per-frame checks do not run, so nothing would start over: the failed request
// has to be dropped first, or it would pass for one that is still under way.
void LoginProcessModule::RetryLoginServer() {
    if (!isInited) {
        loginState = eLS_None;
    }
    ConnenctLoginServer();
}

// Compares the address as well, since a connection to a game server would also count as connected.
bool LoginProcessModule::IsConnectLoginServer() const {
    return NetMgr::Instance().IsSocketConnect(loginServIp, loginServPort);
}

// Called for every new connection, but only one to the chosen game server is verified here. The
// login server speaks first with its greeting, and during a reconnect LoginReconnectModule sends
// its own request instead.
void LoginProcessModule::OnConnected() {
    WaitingUI::Instance().ShowUI(false);
    NetMgr& net = NetMgr::Instance();
    if (!serverInfoItem || LoginMgr::Instance().GetLoginModule<LoginReconnectModule>()->IsReconnecting() ||
        !net.IsSocketConnect(serverInfoItem->ip, serverInfoItem->port)) {
        return;
    }
    const SavedLogin login = SavedLogin::Read();
    MSG::ClienttoGateServerVerifyReq request;
    request.accountId = login.accountId;
    request.accesstoken = login.accessToken;
    request.serverId = serverInfoItem->id;
    net.SendMsg(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, request);
    Log::Debug("accountid -> {0}", login.accountId);
    switchLoginState(eLS_GTSVertifying);
}

// A complete saved login and a known server id allow the token to be checked without bothering the
// player. If the account id or server id is 0, or the token is empty, the platform's login is
// used.
void LoginProcessModule::onLoginInfoUpdateAction() {
    const SavedLogin login = SavedLogin::Read();
    const int serverId = GameDataCenter::Instance().GameInfo().ServerId();
    if (!login.IsComplete() || serverId == 0) {
        StartPlatformLogin();
        return;
    }
    MSG::MsgClientLoginCheckAccessTokenReq request;
    request.accountId = login.accountId;
    request.accessToken = login.accessToken;
    request.serverId = serverId;
    NetMgr::Instance().SendMsg(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ, request);
}

// Only kTokenRefused leads back to the platform's login; any other code goes on to the server
// list.
void LoginProcessModule::OnTokenChecked(Ref<MSG::MsgClientLoginCheckAccessTokenRes> reply) {
    if (reply->errorCode == kTokenRefused) {
        // Otherwise the next greeting would present the refused token again.
        SavedLogin::Forget();
        StartPlatformLogin();
    } else {
        onLoginCheckSuccessAction();
    }
}

void LoginProcessModule::StartPlatformLogin() {
    // A second greeting may come while the first task still waits. Stopping that one keeps both
    // from raising OnPlatformLoginAction.
    platformLoginTask.Stop();
    platformLoginTask = StartTask(PlatformLoginTask(), this);
}

Task LoginProcessModule::PlatformLoginTask() {
    // The connection may be gone again by now, so the platform's login is held back until the
    // login server is connected.
    co_await Until([this] { return IsConnectLoginServer(); });
    switchLoginState(eLS_PlatformLogin);
    OnPlatformLoginAction();
}

// Reached after a fresh login, after an accepted token and from the offer to ask again.
void LoginProcessModule::onLoginCheckSuccessAction() {
    WebReqPlayerServers::Req({this, &LoginProcessModule::OnPlayerServers});
}

// The first recent server wins, then the first recommended one. With no recent servers and three
// recommended, the first of the three is chosen; a null reply or two empty lists bring up the
// offer to ask again.
void LoginProcessModule::OnPlayerServers(Ref<QNPHPReturn_GameRecentServerInfoList> servers) {
    if (servers && !servers->recentServers.empty()) {
        SetSelectGateServer(servers->recentServers.front());
    } else if (servers && !servers->recommendServers.empty()) {
        SetSelectGateServer(servers->recommendServers.front());
    } else {
        OfferToAskAgain({this, &LoginProcessModule::onLoginCheckSuccessAction});
    }
}

void LoginProcessModule::SetSelectGateServer(Ref<QNPHPReturn_GameServerInfoItem> server) {
    // Stored before the event, so that listeners can already read it through
    // GetSelectGateServerInfo.
    serverInfoItem = std::move(server);
    OnSelectLoginGateServerAction();
}

void LoginProcessModule::ConnectGateServer() {
    if (!serverInfoItem) {
        return;
    }
    LocalSave::SetString(LocalSaveDef::LOGIN_SERVERID, std::to_string(serverInfoItem->id));
    LocalSave::SetString(LocalSaveDef::LOGIN_SERVERNAME, serverInfoItem->name);
    // Gives the new connection at least 7 seconds before StartOverWhenDue may step in.
    reconnectTime = Time::RealtimeSinceStartup();
    NetMgr::Instance().Connect(serverInfoItem->ip, serverInfoItem->port);
    switchLoginState(eLS_GSConnecting);
}

void LoginProcessModule::OnVerified(Ref<MSG::ClienttoGateServerVerifyRes> reply) {
    const bool isAccepted = reply->errorCode == 0;
    // The answer ends the verify wait, so TimesOut cannot report it any more. An accepted login
    // starts a new clock for the player's data in switchLoginState.
    waitStartTime.reset();
    if (isAccepted) {
        switchLoginState(eLS_WaitingPlayerInfo);
    } else {
        // The refused token must go before starting over, or it would be offered once more.
        SavedLogin::Forget();
        StartOver();
    }
}

// At most one branch acts per call. The order matters, because TimesOut uses up the wait that it
// reports.
void LoginProcessModule::Run() {
    if (!AreChecksDue()) {
        return;
    }
    const bool isConnected = NetMgr::Instance().IsConnected();
    // The state remains eLS_LSConnecting after the login server has been reached, so that wait
    // counts only while there is no connection. The wait for the address is checked either way.
    if (TimesOut(eLS_WebLoginInfo, kAddressSeconds) ||
        (!isConnected && TimesOut(eLS_LSConnecting, kLoginServerSeconds))) {
        ShowMsgBox("LoginProcessModule_0", {this, &LoginProcessModule::RetryLoginServer});
    } else if (!isConnected) {
        StartOverWhenDue();
    } else if (TimesOut(eLS_GTSVertifying, kVerifySeconds)) {
        ShowMsgBox("LoginProcessModule_1", StartOver);
    } else if (TimesOut(eLS_WaitingPlayerInfo, kPlayerInfoSeconds)) {
        ShowMsgBox("LoginProcessModule_2", StartOver);
    }
}

// Holds the checks back outside the login stage, during a switch, and while one of these windows
// is open. The wait clock runs on meanwhile, so a timeout can be reported as soon as the window
// closes.
bool LoginProcessModule::AreChecksDue() const {
    const StageMgr& stages = StageMgr::Instance();
    if (!isInited || !stages.IsInGameStage(eGameStage::eGS_Login) || stages.IsInSwitchStage()) {
        return false;
    }
    return !NoticeUI::Instance().IsVisible() && !VersionBoxUI::Instance().IsVisible() &&
           !MessageBoxUI::Instance().IsVisible();
}

bool LoginProcessModule::TimesOut(eLoginState state, double seconds) {
    // The limit itself is still within time: with 8 seconds, a wait of exactly 8.0 is no timeout,
    // one of 8.1 is.
    if (loginState != state || !waitStartTime || Time::RealtimeSinceStartup() - *waitStartTime <= seconds) {
        return false;
    }
    // With the start cleared, the same wait is not reported again on the next call.
    waitStartTime.reset();
    return true;
}

// After a random pause, so that the players of a server that went down do not all return at once.
void LoginProcessModule::StartOverWhenDue() {
    if (Time::RealtimeSinceStartup() - reconnectTime >
        Random::Range(kSoonestRetrySeconds, kLatestRetrySeconds)) {
        // Set directly, without touching the clock or the waiting display. ConnenctLoginServer
        // would otherwise take the old step for one still under way and do nothing.
        loginState = eLS_None;
        StartOver();
        reconnectTime = Time::RealtimeSinceStartup();
    }
}

}  // namespace wm
