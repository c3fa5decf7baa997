/*
 * Leads the player from the login screen to the login server and forwards the module life cycle to
 * the login modules. EnterGameHandler checks the resource version, connectLoginServAction puts the
 * announcements in between if they are still due, and Connect hands over to LoginProcessModule.
 * The flag isShowedNoticeUI decides whether a pass asks for announcements or connects.
 */
#include "login/login_mgr.h"

#include "app/game_data_center.h"
#include "app/version/back_end_states.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "login/process/login_halvor_module.h"
#include "login/process/login_info_module.h"
#include "login/process/login_process_module.h"
#include "login/process/login_reconnect_module.h"
#include "login/web/web_requests.h"
#include "net/net_mgr.h"
#include "protocol/system/sdk.pb.h"
#include "sdk/sdk_mgr.h"
#include "ui/boxes/version_box_ui.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

/// For this long after the start, the version record that the start-up fetched is fresh enough.
constexpr double kFreshVersionSeconds = 300;

}  // namespace

WM_GAME_MODULE(LoginMgr);

template <class T>
void LoginMgr::AddModule() {
    // The concrete type is the key, and GetLoginModule looks a module up by the same one.
    loginModuleDict.Set(typeid(T), MakeRef<T>());
}

void LoginMgr::CallModules(void (ILoginModule::*method)()) {
    // Called every frame: the map is walked in place, not copied.
    for (const auto& [type, module] : loginModuleDict) {
        (*module.*method)();
    }
}

void LoginMgr::Init() {
    AddModule<LoginInfoModule>();
    AddModule<LoginHalvorModule>();
    AddModule<LoginProcessModule>();
    AddModule<LoginReconnectModule>();
    CallModules(&ILoginModule::Init);
}

void LoginMgr::Release() {
    CallModules(&ILoginModule::Release);
}

void LoginMgr::Run() {
    CallModules(&ILoginModule::Run);
}

void LoginMgr::Logout() {
    LocalSaveTool::DeleteRestarGameCache();
    if (SDKMgr::IsValid()) {
        SDKMgr::Instance().Logout();
    }
    CallModules(&ILoginModule::Logout);
}

// The same as Logout, but the channel's SDK is not told.
void LoginMgr::LogoutDirectly() {
    LocalSaveTool::DeleteRestarGameCache();
    CallModules(&ILoginModule::Logout);
}

void LoginMgr::EnterGameHandler() {
    // The exchange gives back the old value, which is empty only on the first call. A first call
    // 40 seconds after the start goes straight on; one at 400 seconds, or any second call,
    // requests the version again.
    const bool isFirstCall = !std::exchange(lastCheckTime, Time::Now());
    if (isFirstCall && Time::Now() <= kFreshVersionSeconds) {
        connectLoginServAction();
        return;
    }
    DownloadPHPConfigState::ReqVersion({this, [this](bool) { onPhpVersionVersionRes(); }});
}

void LoginMgr::onPhpVersionVersionRes() {
    const int installed = LocalSave::GetInt(LocalSaveDef::RES_VERSION);
    // A saved version of 0, which means none is recorded, passes. With 12 installed and 15 on the
    // server, the box appears and its button quits the game.
    if (installed == 0 || installed >= GameDataCenter::Instance().GetRemoteResVersion()) {
        connectLoginServAction();
        return;
    }
    VersionBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, PreMsgCfgTool::GetMessage("LoginMgr_0"),
                                          Application::Quit);
}

void LoginMgr::connectLoginServAction() {
    // The flag is set as it is read, before the request goes out, so the next pass through here
    // connects instead of asking again.
    if (Edition::IsVest() || std::exchange(isShowedNoticeUI, true)) {
        Connect();
    } else {
        WebReqBeforceNotice::Req({this, &LoginMgr::OnNotices});
    }
}

// The announcements' window calls `EnterGameHandler` again when it closes.
void LoginMgr::OnNotices(const NoticeList& notices) {
    if (notices.empty()) {
        Connect();
    } else {
        OnShowNoticeAction(notices);
    }
}

void LoginMgr::Connect() {
    GetLoginModule<LoginProcessModule>()->ConnenctLoginServer();
    OnTryConnectAction();
}

void LoginMgr::TriggerDisconnEvent() {
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Login, Edition::IsVest() ? "TRVXLogin" : "");
    // After a lost connection the next login skips the announcements.
    isShowedNoticeUI = true;
    OnDisConnecAction();
}

void LoginMgr::SDKPHPLoginReq(const std::string& token, const std::string& extValue) {
    using enum QNSDKEnumChannelType;
    const QNSDKEnumChannelType channel = GameDataCenter::Instance().GetChannelType();
    MSG::MsgSdkPHPLoginReq request;
    request.phpToken = token;
    request.extValue = extValue.empty() ? "0" : extValue;
    // One channel is reported under another's number; the rest go out unchanged.
    request.channel = static_cast<std::uint32_t>(channel == DREX5 ? BRANT_0 : channel);
    NetMgr::Instance().SendMsg(MSG_SDK_PHP_LOGIN_REQ, request);
}

}  // namespace wm
