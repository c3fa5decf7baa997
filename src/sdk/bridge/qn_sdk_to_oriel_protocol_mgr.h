#pragma once

#include "core/singleton.h"
#include "engine/base/event.h"
#include "sdk/bridge/qn_sdk_dealers.h"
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

/// The dealer of one push: raises the push's event with its record.
template <class Result, Event<Ref<Result>> QNSDKToOrielProtocolMgr::* pushEvent>
class QNSDKPushDealer final : public IQNSDKToOrielDealer {
public:
    void sdkToOriel(const std::string& data) override {
        (QNSDKToOrielProtocolMgr::Instance().*pushEvent)(ReadSDKResult<Result>(data));
    }
};

using QNSDK2GC_006_001_RetADGamePHP =
    QNSDKPushDealer<QNSDKReturn_ADGamePHP, &QNSDKToOrielProtocolMgr::sdk2GCSID001ADGamePHPDelegate>;
using QNSDK2GC_006_002_RetLogout =
    QNSDKPushDealer<QNSDKReturn_Logout, &QNSDKToOrielProtocolMgr::sdk2GCSID002LogoutDelegate>;
using QNSDK2GC_006_003_RetResetLogin =
    QNSDKPushDealer<QNSDKReturn_ResetLogin, &QNSDKToOrielProtocolMgr::sdk2GCSID003ResetLoginDelegate>;
using QNSDK2GC_006_004_RetShowOneBtn =
    QNSDKPushDealer<QNSDKReturn_ShowOneBtn, &QNSDKToOrielProtocolMgr::sdk2GCSID004ShowOneBtnDelegate>;
using QNSDK2GC_006_005_RetShowTwoBtn =
    QNSDKPushDealer<QNSDKReturn_ShowTwoBtn, &QNSDKToOrielProtocolMgr::sdk2GCSID005ShowTwoBtnDelegate>;
using QNSDK2GC_006_006_RetCompletedPurchased =
    QNSDKPushDealer<QNSDKReturn_CompletedPurchased,
                    &QNSDKToOrielProtocolMgr::sdk2GCSID006CompletedPurchasedDelegate>;

}  // namespace wm
