#pragma once

#include "sdk/channels/sdk_implment.h"

namespace wm {

struct QNSDKReturn_ADGamePHP;
struct QNSDKReturn_SDKLogin;
struct QNSDKReturn_Logout;
struct QNSDKReturn_ShowOneBtn;
struct QNSDKReturn_ShowTwoBtn;

inline namespace PWFramework {

/// What the channels behind the SDK host share: its logout pushes, its login and its store.
class BridgeSDKImplment : public ISDKImplment {
public:
    BridgeSDKImplment();

    void Login() override;
    void Pay(std::uint32_t gameProductId, Action<bool> callback) override;

protected:
    /// The record is empty when the login failed.
    virtual void onSDKLoginCallBack(Ref<QNSDKReturn_SDKLogin> login) = 0;

    /// Has the back end verify the token, for the saved channel account.
    static void Verify(int loginType, const std::string& token);

private:
    /// Subscribes to the host's own pushes. Its game events and boxes ask nothing of the game.
    void RegisterCallback();
    void sdkToOrielGamePHPEvent(Ref<QNSDKReturn_ADGamePHP>) {}
    void sdkToOrielLogout(Ref<QNSDKReturn_Logout> logout);
    void sdkToOrielResetLogin(Ref<QNSDKReturn_Logout> resetLogin);
    void sdkToOrielShowOneBtnTipBox(Ref<QNSDKReturn_ShowOneBtn>) {}
    void sdkToOrielShowTwoBtnTipBox(Ref<QNSDKReturn_ShowTwoBtn>) {}
};

}  // namespace PWFramework
}  // namespace wm
