#pragma once

#include "sdk/channels/bridge_sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The aggregator, which stands for many small channels.
class BrantSDKImplment : public BridgeSDKImplment {
public:
    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Logout() override;
    void SubmitRoleData(const SDKGameEvent& event) override;
    void Callback(const std::string& jsonString) override;

private:
    void onSDKLoginCallBack(Ref<QNSDKReturn_SDKLogin> login) override;
};

}  // namespace PWFramework
}  // namespace wm
