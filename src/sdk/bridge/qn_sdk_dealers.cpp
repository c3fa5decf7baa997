/*
 * Keeps one dealer for each kind of push, under a key made from its main and sub id; a lookup
 * leaves it in place, so the same push can come repeatedly.
 */
#include "sdk/bridge/qn_sdk_dealers.h"

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm {

int QNSDKToOrielDealerMgr::makeSerialize(std::uint8_t mainId, std::uint8_t subId) {
    // Main id 3 with sub id 7 gives 300007. From main id 1 on, the keys lie above the reply
    // serials, and the largest, 25500255, fits an int.
    return mainId * (kLastSDKSerial + 1) + subId;
}

int QNSDKToOrielDealerMgr::regCallback(std::uint8_t mainId, std::uint8_t subId,
                                       Ref<IQNSDKToOrielDealer> dealer) {
    if (!dealer) {
        return 0;
    }
    const int pushKey = makeSerialize(mainId, subId);
    // emplace doesn't overwrite, so the first dealer stays when a second is refused.
    if (!m_dicCallbackDic.emplace(pushKey, std::move(dealer)).second) {
        throw Error(Format("The push {0} already has a dealer", pushKey));
    }
    return pushKey;
}

Ref<IQNSDKToOrielDealer> QNSDKToOrielDealerMgr::popCallbackDealer(int pushKey) const {
    const auto found = m_dicCallbackDic.find(pushKey);
    return found == m_dicCallbackDic.end() ? nullptr : found->second;
}

Ref<IQNSDKToOrielDealer> QNSDKToOrielDealerMgr::popCallbackDealer(std::uint8_t mainId,
                                                                  std::uint8_t subId) const {
    return popCallbackDealer(makeSerialize(mainId, subId));
}

}  // namespace wm
