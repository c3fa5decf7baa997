/*
 * Carries a purchase in two steps: `Buy` gets an order id over the web, then `BuyGoods` passes the
 * product and that id to the SDK host. The caller's callback waits in `m_dOnBuyCallBack`
 * meanwhile, and both outcomes reach it through `onReqBuyGoodsCallBack`.
 */
#include "sdk/qn_sdk_api_pay_mgr.h"

#include "activities/charge/charge_config.h"
#include "app/game_data_center.h"
#include "engine/base/clock.h"
#include "login/web/web_requests.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"

namespace wm {
namespace {

constexpr std::int64_t kBuyGuardSeconds = 5;

}  // namespace

void QNSDKAPIPayMgr::Buy(std::uint32_t gameProductId, Action<bool> callback) {
    const Ref<ChargeConfig> product = ChargeConfigMgr::Instance().GetConfig(gameProductId);
    const auto now = static_cast<std::int64_t>(Time::RealtimeSinceStartup());
    // Counted in whole seconds: a purchase at second 100 sets the mark to 105, so one at 104 is
    // dropped and one at 105 goes through.
    if (!product || now < m_lNextClickTimeByPay) {
        return;
    }
    m_dOnBuyCallBack = std::move(callback);
    m_lNextClickTimeByPay = now + kBuyGuardSeconds;
    const auto onOrder = [this, product](Ref<QNPHPReturn_GameOrderId> order) {
        const bool hasOrder = order && !order->game_order.empty();
        // No order, an empty order id and a `BuyGoods` that fails under `Guard` all end the
        // purchase with false.
        if (!hasOrder || !Guard("QNSDKAPIPayMgr.Buy", [&] { BuyGoods(*product, order->game_order); })) {
            onReqBuyGoodsCallBack(false);
        }
    };
    WebReqGetOrderId::Req(product->ChargePointID, product->ID, extValue, onOrder);
}

void QNSDKAPIPayMgr::BuyGoods(const ChargeConfig& product, const std::string& orderId) {
    QNGC2SDK_003_002_ReqBuyGoods goods;
    goods.gameOrderId = orderId;
    goods.sdkProductId = std::to_string(product.ChargePointID);
    goods.gameProductId = std::to_string(product.ID);
    goods.gameProductName = product.Name;
    goods.currency = std::to_string(product.Diamond);
    goods.rmbMoney = product.PriceText();
    goods.usMoney = goods.rmbMoney;
    goods.gameExtInfo = extValue;
    QNSDKMainId003ProtocolMgr::Instance().reqSID002BuyGoods(goods, GameDataCenter::Instance().GameInfo(),
                                                            {this, &QNSDKAPIPayMgr::onReqBuyGoodsCallBack});
}

void QNSDKAPIPayMgr::onReqBuyGoodsCallBack(bool success) {
    // The member is emptied before the call, so a second answer cannot run the same callback
    // again.
    std::exchange(m_dOnBuyCallBack, nullptr)(success);
}

}  // namespace wm
