/*
 * Drives the SV channel through the SDK host: its own messages go out as JSON texts with a "func"
 * member, while login uses the bridge class. After a login, the token and account from the host's
 * record are saved to the settings, and the back end then verifies the token. Login and the
 * handling of its answer both check the login server connection first, and stop with a message box
 * if it is gone.
 */
#include "sdk/channels/sv_sdk_implement.h"

#include <nlohmann/json.hpp>

#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "core/oriel_utility.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "sdk/bridge/qn_sdk_access_mgr.h"
#include "sdk/bridge/qn_sdk_results.h"
#include "sdk/channels/channel_messages.h"
#include "sdk/channels/sv_language.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

namespace SVAndroidProtocolMgr {

constexpr std::uint8_t kMainId = 20;
constexpr std::uint8_t kSubId = 1;

void call(const Json& message) {
    QNSDKAccessMgr::Instance().connectOrielToSDK(kMainId, kSubId, nullptr, JsonTool::Write(message));
}

void SetLang(eLanguageType language) {
    call({{"func", "setLang"}, {"lang", getSVLanguage(language).code}});
}

void SetGameIdAndGkid(const std::string& gameId, const std::string& gkid) {
    call({{"func", "setGameIdAndGkid"}, {"gameId", gameId}, {"gkid", gkid}});
}

void SubmitData(const Json& role) {
    Json message = {{"func", "submitData"}};
    // The role from AddRoleData has no "func" member, so the merge leaves the one set above.
    message.update(role);
    call(message);
}

}  // namespace SVAndroidProtocolMgr

/// Shows the connection box when the login server is gone.
bool CheckConnection() {
    const bool connected = LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->IsConnectLoginServer();
    if (!connected) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                              MsgCfgTool::GetMsgByMsgId("OrielSocket_0"),
                                              [] { LoginMgr::Instance().Logout(); });
    }
    return connected;
}

}  // namespace

void SVSDKImplement::InitSDK(Action<> onFinish, Action<>) {
    SVAndroidProtocolMgr::SetLang(LanguageMgr::Instance().GetLanguageType());
    const auto deviceLanguage = static_cast<eLanguageType>(OrielUtility::GetSystemLanguage());
    // Outside the vest edition, a device set to English gets a second setLang: a game in German
    // sends "de" and then "en".
    if (!Edition::IsVest() && deviceLanguage == eLanguageType::eLT_English) {
        SVAndroidProtocolMgr::SetLang(deviceLanguage);
    }
    SVAndroidProtocolMgr::SetGameIdAndGkid(LocalSave::GetString(LocalSaveDef::WEB_GAME_ID),
                                           LocalSave::GetString(LocalSaveDef::WEB_SDK_SECRET));
    SVAndroidProtocolMgr::call(Json::object({{"func", "init"}}));
    // The start counts as finished once the messages are sent, and the failure callback is not
    // used.
    onFinish();
}

void SVSDKImplement::Login() {
    if (CheckConnection()) {
        BridgeSDKImplment::Login();
    }
}

void SVSDKImplement::SubmitRoleData(const SDKGameEvent& event) {
    if (Json role; AddRoleData(role, event.eventType)) {
        SVAndroidProtocolMgr::SubmitData(role);
    }
}

void SVSDKImplement::Callback(const std::string&) {
    throw Error("The SV SDK sends no texts of its own");
}

void SVSDKImplement::onSDKLoginCallBack(Ref<QNSDKReturn_SDKLogin> login) {
    // The connection can drop while the host's login is open, so the check made in Login is not
    // enough.
    if (!CheckConnection()) {
        return;
    }
    // This test must come before the record is read below.
    if (!login) {
        QNSDKLogicMgr::Instance().Logout();
        return;
    }
    LoginMgr::Instance().OnSDKLoginSuccessAction();
    const Json data = JsonTool::ParseObject(login->sdkLoginData);
    // Both members are saved before Verify runs, because it reads the account from the settings.
    SaveMember(data, "token", LocalSaveDef::SDK_SESSION_ID);
    SaveMember(data, "uid", LocalSaveDef::SDK_ACCOUNT_ID);
    Verify(login->loginType, LocalSave::GetString(LocalSaveDef::SDK_SESSION_ID));
}

}  // namespace wm
