/*
 * Declares a channel that sends its own init, login, logout, payment and role messages and leaves
 * the reading of answers to its base class.
 */
#pragma once

#include "sdk/channels/typed_result_sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// The publisher MT.
class MTSDKImplment : public TypedResultSDKImplment {
public:
    void InitSDK(Action<> onFinish, Action<> onFailure) override;
    void Login() override;
    void Logout() override;

    /// Never calls back.
    void Pay(std::uint32_t gameProductId, Action<bool> callback) override;
    void SubmitRoleData(const SDKGameEvent& event) override;

private:
    // Replaces any success handler stored for the same type.
    void LogCodeOf(const std::string& resultType);
};

}  // namespace PWFramework
}  // namespace wm
