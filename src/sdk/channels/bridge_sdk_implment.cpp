/*
 * Connects a channel to the SDK host. The constructor subscribes to the host's pushes, and its
 * logout and reset pushes go on to QNSDKLogicMgr. Login asks the host and hands its record to the
 * derived class's onSDKLoginCallBack, which can then call Verify to have the back end check the
 * token.
 */
#include "sdk/channels/bridge_sdk_implment.h"

#include "core/debug_log.h"
#include "core/local_save.h"
#include "login/web/web_requests.h"
#include "sdk/bridge/qn_sdk_to_oriel_protocol_mgr.h"
#include "sdk/qn_sdk_api_pay_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"

namespace wm {

BridgeSDKImplment::BridgeSDKImplment() {
    RegisterCallback();
}

void BridgeSDKImplment::RegisterCallback() {
    QNSDKToOrielProtocolMgr& pushes = QNSDKToOrielProtocolMgr::Instance();
    pushes.sdk2GCSID001ADGamePHPDelegate.Add(this, &BridgeSDKImplment::sdkToOrielGamePHPEvent);
    pushes.sdk2GCSID002LogoutDelegate.Add(this, &BridgeSDKImplment::sdkToOrielLogout);
    pushes.sdk2GCSID003ResetLoginDelegate.Add(this, &BridgeSDKImplment::sdkToOrielResetLogin);
    pushes.sdk2GCSID004ShowOneBtnDelegate.Add(this, &BridgeSDKImplment::sdkToOrielShowOneBtnTipBox);
    pushes.sdk2GCSID005ShowTwoBtnDelegate.Add(this, &BridgeSDKImplment::sdkToOrielShowTwoBtnTipBox);
}

void BridgeSDKImplment::sdkToOrielLogout(Ref<QNSDKReturn_Logout>) {
    QNSDKLogicMgr::Instance().Logout();
}

void BridgeSDKImplment::sdkToOrielResetLogin(Ref<QNSDKReturn_ResetLogin>) {
    QNSDKLogicMgr::Instance().ResetLogin();
}

void BridgeSDKImplment::Login() {
    // The success flag is only logged. The record is handed on after a failure too, so an override
    // of onSDKLoginCallBack must test it for null.
    const auto onAnswer = [this](bool success, Ref<QNSDKReturn_SDKLogin> login, const std::string&) {
        // Not the host's text, which holds the session token.
        DebugLog::LogFormat("LoginStatus:{0}", success ? "success" : "failure");
        onSDKLoginCallBack(login);
    };
    QNSDKLogicMgr::Instance().Login(QNSDKEnumLoginPlatformType::NONE, {this, onAnswer});
}

void BridgeSDKImplment::Pay(std::uint32_t gameProductId, Action<bool> callback) {
    QNSDKAPIPayMgr::Instance().Buy(gameProductId, std::move(callback));
}

// The account id comes from the saved settings, so a caller must save SDK_ACCOUNT_ID first;
// otherwise the token goes out with the former id.
void BridgeSDKImplment::Verify(int loginType, const std::string& token) {
    WebReqLoginVerify::Req(loginType, token, LocalSave::GetString(LocalSaveDef::SDK_ACCOUNT_ID), "",
                           onPHPLoginVerifyCallBack);
}

}  // namespace wm
