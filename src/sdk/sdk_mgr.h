#pragma once

#include "core/singleton_scene_behaviour.h"
#include "sdk/channels/sdk_implment.h"

namespace wm {

inline namespace PWFramework {

/// Picks the channel's SDK when it wakes and forwards to it. Its node must be named "SDKMgr", which is where
/// the channel's SDK sends its texts.
class SDKMgr : public SingletonSceneBehaviour<SDKMgr> {
public:
    void Awake() override;

    const Ref<ISDKImplment>& GetImplment() const { return m_SDKImplment; }

    template <class T>
    Ref<T> GetImplement() const {
        return m_SDKImplment.As<T>();
    }

    /// A failure shows the retry-or-quit box, unless the channel reports it and `onFailure` is given.
    void InitSDK(Action<> onFinish, Action<> onFailure = {});
    void Login();
    void Logout();

    /// Buys a row of the charge table. Dropped, without a callback, within 5 seconds of the last purchase.
    void Pay(std::uint32_t gameProductId, Action<bool> callback = {});

    void SetSuspensionViewEnabled(bool enable);
    void SubmitRoleData(const SDKGameEvent& event);
    void Callback(const std::string& callbackString);

private:
    Ref<ISDKImplment> m_SDKImplment;
    double lastPayTime = 0;
    bool isEnterGame = false;
};

}  // namespace PWFramework
}  // namespace wm
