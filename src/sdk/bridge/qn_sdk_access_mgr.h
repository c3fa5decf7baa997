#pragma once

#include "sdk/bridge/qn_sdk_dealers.h"

namespace wm {

/// The envelopes that pass between the game and the SDK host.
class QNSDKAccessMgr : public QNSingleton<QNSDKAccessMgr> {
public:
    /// `payload` is a JSON text, or empty. Without a dealer no reply is asked for. Without a host nothing is
    /// sent; a host that fails the call throws.
    void connectOrielToSDK(std::uint8_t mainId, std::uint8_t subId, IQNSDKCallbackDealer dealer,
                           const std::string& payload);

    /// Dispatches a reply or a push. Whatever goes wrong is logged.
    void connectSDKToOriel(const std::string& text);
};

}  // namespace wm
