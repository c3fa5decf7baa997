#pragma once

#include "engine/base/log.h"
#include "sdk/channels/sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// For a channel type that this build has no SDK for.
class UnsupportableSDKImplment : public ISDKImplment {
public:
    void InitSDK(Action<>, Action<> onFailure) override {
        Warn();
        onFailure();
    }

    void Login() override { Warn(); }
    void Logout() override { Warn(); }
    void Pay(std::uint32_t, Action<bool>) override { Warn(); }
    void SetSuspensionViewEnabled(bool) override { Warn(); }
    void SubmitRoleData(const SDKGameEvent&) override { Warn(); }
    void Callback(const std::string&) override { Warn(); }

private:
    static void Warn() { Log::Warning("this platform was not support sdk implment"); }
};

}  // namespace PWFramework
}  // namespace wm
