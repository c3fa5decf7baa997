#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/base/callback.h"

namespace wm {

class ChargeConfig;

/// A purchase through the SDK host. It is the game server that credits it.
class QNSDKAPIPayMgr : public QNSingleton<QNSDKAPIPayMgr> {
public:
    /// When the SDK has answered its start; there is nothing to prepare.
    void Init() {}

    /// Goes with every later order.
    void SetExtValue(std::string value) { extValue = std::move(value); }

    /// An unknown product, or a purchase within 5 seconds of the last, is dropped without a callback.
    void Buy(std::uint32_t gameProductId, Action<bool> callback);

private:
    void BuyGoods(const ChargeConfig& product, const std::string& orderId);
    void onReqBuyGoodsCallBack(bool success);

    Action<bool> m_dOnBuyCallBack;
    std::int64_t m_lNextClickTimeByPay = 0;
    std::string extValue;
};

}  // namespace wm
