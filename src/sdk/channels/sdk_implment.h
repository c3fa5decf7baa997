#pragma once

#include <cstdint>
#include <string>

#include "engine/base/callback.h"
#include "login/web/web_replies.h"
#include "sdk/sdk_enums.h"

namespace wm {

/// A moment that the channel's statistics want to hear of.
struct SDKGameEvent {
    QNSDKEnumADGameEventType eventType = QNSDKEnumADGameEventType::NONE;
    std::string sdkProductId{};
    std::string rmbMoney{};
    std::string usMoney{};
    std::string extInfo{};
};

inline namespace PWFramework {

/// One publisher's SDK. What a channel does not override, it has no use for.
class ISDKImplment : public Tracked {
public:
    virtual void InitSDK(Action<> /*onFinish*/, Action<> /*onFailure*/) {}
    virtual void Login() = 0;
    virtual void Logout() {}
    virtual void Pay(std::uint32_t /*gameProductId*/, Action<bool> /*callback*/) {}

    /// Shows or hides the SDK's floating button.
    virtual void SetSuspensionViewEnabled(bool /*active*/) {}
    virtual void SubmitRoleData(const SDKGameEvent& /*event*/) {}

    /// A text that the channel's SDK sent to the game.
    virtual void Callback(const std::string& /*jsonString*/) {}

    /// Takes the back end's verdict on a login, and goes on to the login server or shows why not.
    static void onPHPLoginVerifyCallBack(QNSDKEnumLoginVerifyCallBackType callbackType,
                                         Ref<QNPHPReturn_SDKLoginVerify> retData);
};

}  // namespace PWFramework
}  // namespace wm
