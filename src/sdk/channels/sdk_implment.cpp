/*
 * Turns the back end's verdict on a login into the next step: a message box that leads to a logout
 * or quits the game, or a request to the login server with the token.
 */
#include "sdk/channels/sdk_implment.h"

#include "config/msg_cfg_tool.h"
#include "engine/platform/application.h"
#include "login/login_mgr.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {

void ISDKImplment::onPHPLoginVerifyCallBack(QNSDKEnumLoginVerifyCallBackType callbackType,
                                            Ref<QNPHPReturn_SDKLoginVerify> retData) {
    // A missing reply counts as a failure whatever the kind, so the last branch can read it. Kinds
    // other than the two tested here go on to log in.
    if (callbackType == QNSDKEnumLoginVerifyCallBackType::LOGIN_FAIL || !retData) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                              MsgCfgTool::GetMsgByMsgId("WebSdkLoginAccount_Error_Fail"),
                                              [] { LoginMgr::Instance().Logout(); });
    } else if (callbackType == QNSDKEnumLoginVerifyCallBackType::ACCOUNT_BLOCK) {
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMsgByMsgId("WebSdkLoginAccount_Error_AccountBlock"),
            Application::Quit);
    } else {
        LoginMgr::Instance().SDKPHPLoginReq(retData->token, retData->extra_params);
    }
}

}  // namespace wm
