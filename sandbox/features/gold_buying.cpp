/*
 * Sells gold for diamonds, up to a number of times a day that the player's VIP row sets. A request
 * finds its price by the purchases already made today, takes the diamonds, and only then raises
 * the saved count and pays. The new count goes out before the reply, and also on the way into the
 * world.
 */
#include "items/currency/gold_buy_config.h"
#include "protocol/system/currency.pb.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

namespace wm::sandbox {
namespace {

/// Every third purchase of a day pays double.
constexpr std::uint32_t kLuckyEvery = 3;
constexpr std::uint32_t kLuckyTimes = 2;

struct GoldPurchases {
    static constexpr char kSection[] = "goldPurchases";
    std::int64_t day = 0;
    std::uint32_t count = 0;
};
WM_SANDBOX_SAVED(GoldPurchases, day, count);

std::uint32_t& BoughtToday(Session& session) {
    return ForToday(RoleOf(session).Section<GoldPurchases>(), session.Server()).count;
}

void SendGoldPurchases(Session& session) {
    MSG::MsgCurrencyInfoBaseInfoSync sync;
    sync.buyGoldCnt = BoughtToday(session);
    session.Send(MSG_CURRENCYINFO_BASEINFO_SYNC, sync);
}

void OnBuyGold(Session& session, const MSG::MsgCurrencyBuyGoldReq&) {
    std::uint32_t& bought = BoughtToday(session);
    const Ref<GoldBuyConfig> row = FindDailyPrice(Table<GoldBuyConfig>(session.Server(), "goldbuy"), bought);
    // The limit is tested before TakeCurrency, so that a request past it costs no diamonds.
    if (bought >= VipOf(session)->BuyGoldCnt ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, row->CostDiamond)) {
        return;
    }
    // The count rises before the test: with 2 bought it becomes 3, and 3 % 3 is 0, so the third,
    // sixth and ninth purchases are lucky. A plain purchase reports critTimes 0, though its gold
    // is multiplied by 1.
    const bool isLucky = ++bought % kLuckyEvery == 0;
    MSG::MsgCurrencyBuyGoldRes reply;
    reply.critTimes = isLucky ? kLuckyTimes : 0;
    reply.getGold = row->GetGold * (isLucky ? kLuckyTimes : 1);
    GiveCurrency(session, eCurrencyType::eCT_Gold, reply.getGold);
    SendGoldPurchases(session);
    session.Send(MSG_CURRENCY_BUY_GOLD_RES, reply);
    CountDailyTask(session, DailyTaskType::eDTT_BuyGold);
}

// After the balances, which the client reports to the SDK when this arrives.
WM_SANDBOX_HOOK_AT(BeforeEnterWorld, 1, SendGoldPurchases);
WM_SANDBOX_HANDLER(MSG_CURRENCY_BUY_GOLD_REQ, OnBuyGold);

}  // namespace
}  // namespace wm::sandbox
