#pragma once

#include "core/singleton.h"
#include "engine/base/event.h"
#include "sdk/bridge/qn_sdk_results.h"

namespace wm {

/// What the SDK host says of its own accord. A record is empty when the host sent null.
class QNSDKToOrielProtocolMgr : public QNSingleton<QNSDKToOrielProtocolMgr> {
public:
    Event<Ref<QNSDKReturn_ADGamePHP>> sdk2GCSID001ADGamePHPDelegate;
    Event<Ref<QNSDKReturn_Logout>> sdk2GCSID002LogoutDelegate;
    Event<Ref<QNSDKReturn_ResetLogin>> sdk2GCSID003ResetLoginDelegate;
    Event<Ref<QNSDKReturn_ShowOneBtn>> sdk2GCSID004ShowOneBtnDelegate;
    Event<Ref<QNSDKReturn_ShowTwoBtn>> sdk2GCSID005ShowTwoBtnDelegate;
    Event<Ref<QNSDKReturn_CompletedPurchased>> sdk2GCSID006CompletedPurchasedDelegate;

    /// Throws when called again.
    void regSDKProtocol();
};

}  // namespace wm
