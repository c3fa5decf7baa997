#include "sdk/bridge/qn_sdk_to_oriel_protocol_mgr.h"

namespace wm {
namespace {

constexpr std::uint8_t kPushMainId = 6;

template <class Dealer>
void RegisterPush(std::uint8_t subId) {
    QNSDKToOrielDealerMgr::Instance().regCallback(kPushMainId, subId, MakeRef<Dealer>());
}

}  // namespace

void QNSDKToOrielProtocolMgr::regSDKProtocol() {
    RegisterPush<QNSDK2GC_006_001_RetADGamePHP>(1);
    RegisterPush<QNSDK2GC_006_002_RetLogout>(2);
    RegisterPush<QNSDK2GC_006_003_RetResetLogin>(3);
    RegisterPush<QNSDK2GC_006_004_RetShowOneBtn>(4);
    RegisterPush<QNSDK2GC_006_005_RetShowTwoBtn>(5);
    RegisterPush<QNSDK2GC_006_006_RetCompletedPurchased>(6);
}

}  // namespace wm
