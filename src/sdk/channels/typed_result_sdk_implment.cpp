/*
 * Routes each answer of the SDK to a handler stored by its type, with one map for success and one
 * for failure. ListenForLogin stores the handlers for login and logout results. A successful login
 * goes to the back end, and its verdict passes the filter here before the shared callback acts on
 * it.
 */
#include "sdk/channels/typed_result_sdk_implment.h"

#include <nlohmann/json.hpp>

#include "config/msg_cfg_tool.h"
#include "engine/platform/application.h"
#include "login/login_mgr.h"
#include "login/web/web_requests.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {

void TypedResultSDKImplment::Callback(const std::string& jsonString) {
    const Json answer = JsonTool::ParseObject(jsonString);
    const std::string type = JsonTool::GetString(answer, "type");
    // Only the exact text "true" means success; "True" or "1" picks the failure map. A type
    // without a handler is ignored.
    const auto& handlers =
        JsonTool::GetString(answer, "succ") == "true" ? CallbackSuccessDict : CallbackFailureDict;
    if (const auto found = handlers.find(type); found != handlers.end()) {
        found->second(answer);
    }
}

void TypedResultSDKImplment::ListenForLogin(const char* userIdMember, const char* tokenMember) {
    // The member names are kept as pointers, so their texts must outlive the handler, as literals
    // do.
    CallbackSuccessDict["loginResult"] = [this, userIdMember, tokenMember](const Json& answer) {
        const std::string userId = JsonTool::GetString(answer, userIdMember);
        const std::string token = JsonTool::GetString(answer, tokenMember);
        RememberUser(userId);
        LoginMgr::Instance().OnSDKLoginSuccessAction();
        WebReqLoginVerify::Req(static_cast<int>(QNSDKEnumLoginPlatformType::NONE), token, userId, "",
                               onLoginVerifyCallBack);
    };
    CallbackFailureDict["loginResult"] = [this](const Json&) {
        isExitFromSDKLogout = false;
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("WebSdkLoginAccount_Error_Fail"),
            [] { LoginMgr::Instance().Logout(); }, Application::Quit);
    };
    CallbackSuccessDict["logoutResult"] = [this](const Json&) {
        // The flag goes up before the logout, so code that the logout reaches already sees it.
        isExitFromSDKLogout = true;
        QNSDKLogicMgr::Instance().Logout();
    };
}

void TypedResultSDKImplment::onLoginVerifyCallBack(QNSDKEnumLoginVerifyCallBackType callbackType,
                                                   Ref<QNPHPReturn_SDKLoginVerify> retData) {
    using enum QNSDKEnumLoginVerifyCallBackType;
    // A missing reply is let through, so that the failure box is shown. With a reply, a kind
    // outside these three ends here without a box.
    if (retData && callbackType != LOGIN_SUC && callbackType != LOGIN_FAIL && callbackType != ACCOUNT_BLOCK) {
        return;
    }
    onPHPLoginVerifyCallBack(callbackType, std::move(retData));
}

}  // namespace wm
