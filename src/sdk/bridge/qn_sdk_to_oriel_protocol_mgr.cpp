#include "sdk/bridge/qn_sdk_to_oriel_protocol_mgr.h"

#include "sdk/bridge/qn_sdk_dealers.h"

namespace wm {
namespace {

constexpr std::uint8_t kPushMainId = 6;

template <class Result>
void RegisterPush(std::uint8_t subId, const Event<Ref<Result>>& event) {
    QNSDKToOrielDealerMgr::Instance().regCallback(
        kPushMainId, subId, [&event](const std::string& data) { event(ReadSDKResult<Result>(data)); });
}

}  // namespace

void QNSDKToOrielProtocolMgr::regSDKProtocol() {
    RegisterPush(1, sdk2GCSID001ADGamePHPDelegate);
    RegisterPush(2, sdk2GCSID002LogoutDelegate);
    RegisterPush(3, sdk2GCSID003ResetLoginDelegate);
    RegisterPush(4, sdk2GCSID004ShowOneBtnDelegate);
    RegisterPush(5, sdk2GCSID005ShowTwoBtnDelegate);
    RegisterPush(6, sdk2GCSID006CompletedPurchasedDelegate);
}

}  // namespace wm
