#pragma once

#include "sdk/channels/bridge_sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The publisher SV on Android. Its own messages pass through the SDK host, and get no answer.
class SVSDKImplement : public BridgeSDKImplment {
public:
    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Login() override;
    void SubmitRoleData(const SDKGameEvent& event) override;
    void Callback(const std::string& jsonString) override;

private:
    void onSDKLoginCallBack(Ref<QNSDKReturn_SDKLogin> login) override;
};

}  // namespace PWFramework
}  // namespace wm
