#pragma once

#include "config/language_mgr.h"
#include "sdk/channels/typed_result_sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The publisher SV on iOS.
class HFSDKImplment : public TypedResultSDKImplment {
public:
    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Login() override;

    /// Never calls back.
    void Pay(std::uint32_t gameProductId, Action<bool> callback) override;
    void SubmitRoleData(const SDKGameEvent& event) override;

    void GetIOSNativeLanguage(Action<const std::string&> callback);
    void SetLanguage(eLanguageType language);
    void SetGameId(int gameId, const std::string& sdkSecret);

    /// The SDK's user id of the last login.
    const std::string& UserId() const { return userId; }

private:
    void RememberUser(const std::string& id) override { userId = id; }

    std::string userId;
};

}  // namespace PWFramework
}  // namespace wm
