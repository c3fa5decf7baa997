#pragma once

#include "sdk/bridge/qn_sdk_dealers.h"

namespace wm {
inline namespace QNSDKFrameWork {

/// A platform's way of handing an envelope to the SDK host.
class IQNSDKAccessInterface {
public:
    virtual ~IQNSDKAccessInterface() = default;
    virtual void connectOrielToSDK(const std::string& text) = 0;
};

/// Calls the host's activity. A host that fails the call throws.
class QNAndroidSDKAccess : public IQNSDKAccessInterface {
public:
    void connectOrielToSDK(const std::string& text) override;
};

/// Has no host to call: it only logs an empty text.
class QNIOSSDKAccess : public IQNSDKAccessInterface {
public:
    void connectOrielToSDK(const std::string& text) override;
};

class QNOrielEditorSDKAccess : public IQNSDKAccessInterface {
public:
    void connectOrielToSDK(const std::string&) override {}
};

/// The envelopes that pass between the game and the SDK host.
class QNSDKAccessMgr : public QNSingleton<QNSDKAccessMgr> {
public:
    /// `payload` is a JSON text, or empty. Without a dealer no reply is asked for. Without a host nothing is
    /// sent; a host that fails the call throws.
    void connectOrielToSDK(std::uint8_t mainId, std::uint8_t subId, Ref<IQNSDKCallbackDealer> dealer,
                           const std::string& payload);

    /// Dispatches a reply or a push. Whatever goes wrong is logged.
    void connectSDKToOriel(const std::string& text);

private:
    Ref<IQNSDKAccessInterface> m_wSDKAccessInterface = MakeRef<QNAndroidSDKAccess>();
};

}  // namespace QNSDKFrameWork
}  // namespace wm
