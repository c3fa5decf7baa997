#include "sdk/channels/sdk_implment.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/pending.h"
#include "engine/platform/application.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {

void ISDKImplment::onPHPLoginVerifyCallBack(QNSDKEnumLoginVerifyCallBackType callbackType,
                                            Ref<QNPHPReturn_SDKLoginVerify> retData) {
    if (callbackType == QNSDKEnumLoginVerifyCallBackType::LOGIN_FAIL || !retData) {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok,
                                              MsgCfgTool::GetMsgByMsgId("WebSdkLoginAccount_Error_Fail"),
                                              [] { Pending("LoginMgr.Logout"); });
    } else if (callbackType == QNSDKEnumLoginVerifyCallBackType::ACCOUNT_BLOCK) {
        MessageBoxUI::Instance().ShowMsgBoxUI(
            eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMsgByMsgId("WebSdkLoginAccount_Error_AccountBlock"),
            Application::Quit);
    } else {
        Pending("LoginMgr.SDKPHPLoginReq");
    }
}

}  // namespace wm
