/*
 * Sells the goods of the Store table for gold or diamonds and keeps each role's purchases of the
 * day. On entering the world a role gets today's finds and its counts. A purchase first checks
 * whether the day has turned, then Buy tests, charges, delivers and counts, and Reply sends the
 * outcome as an error code. The finds aren't stored: they are worked out from the day whenever
 * needed, so what is shown and what is sold agree.
 */
#include "activities/store/store_config.h"
#include "protocol/activity/store.pb.h"
#include "sandbox/features/daily_tasks.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

// The market lays out today's finds in its daily slots each morning, from a pool that turns with the days,
// and counts what each role bought today. Goods with a limit refuse beyond it.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
// The one error code for all refusals; 0 stands for success.
constexpr std::uint32_t kRefused = 1;

struct Find {
    std::uint32_t itemId;
    eStoreType currency;
    std::uint32_t price;
};

constexpr Find kFinds[] = {
    {100001, eStoreType::eST_Gold, 240},   {100121, eStoreType::eST_Gold, 700},
    {100201, eStoreType::eST_Diamond, 25}, {100402, eStoreType::eST_Diamond, 180},
    {100103, eStoreType::eST_Gold, 450},   {100212, eStoreType::eST_Diamond, 90},
    {100300, eStoreType::eST_Gold, 60},    {100210, eStoreType::eST_Gold, 800},
};

// The counts by store row id, not by item, and the day they belong to. They mean nothing for
// another day, so TurnDay has to run before they are read.
struct MarketDay {
    static constexpr char kSection[] = "market";
    std::uint32_t day = 0;
    OrderedMap<std::uint32_t, std::uint32_t> bought;
};
WM_SANDBOX_SAVED(MarketDay, day, bought);

std::uint32_t Today(Session& session) {
    // Whole days since the clock's zero: 172799 is still day 1 and 172800 is day 2. The finds and
    // the counts both turn by this number.
    return session.Server().Now() / kSecondsPerDay;
}

const ConfigTable<std::uint32_t, StoreConfig>& Goods(Session& session) {
    return Table<StoreConfig>(session.Server(), "Store");
}

Ref<MSG::MsgStoreDailyItemInfo> FindOfSlot(Session& session, const StoreConfig& slot, int place) {
    // Moves one place through the pool per day and wraps at its end. On day 10, place 3 gives (10
    // + 3) % 8 = 5, the find at index 5 for 90 diamonds; on day 11 place 2 shows it. With more
    // than 8 daily slots the finds repeat.
    const Find& find = kFinds[(Today(session) + static_cast<std::uint32_t>(place)) % std::size(kFinds)];
    const auto good = MakeRef<MSG::MsgStoreDailyItemInfo>();
    good->id = slot.ID;
    good->itemId = find.itemId;
    good->storeType = static_cast<std::uint32_t>(find.currency);
    good->price = find.price;
    return good;
}

List<Ref<MSG::MsgStoreDailyItemInfo>> TodaysFinds(Session& session) {
    List<Ref<MSG::MsgStoreDailyItemInfo>> finds;
    for (const auto& [id, row] : Goods(session).config) {
        if (row->IsDaily()) {
            // The place is the number of daily rows already laid out, so it depends on the order
            // of the table, and rows that aren't daily don't use one up.
            finds.push_back(FindOfSlot(session, *row, finds.Count()));
        }
    }
    return finds;
}

void SendBought(Session& session) {
    MSG::MsgStoreBuyItemInfoSync sync;
    for (const auto& [storeId, count] : RoleOf(session).Section<MarketDay>().bought) {
        const auto bought = MakeRef<MSG::MsgStoreBuyItemInfo>();
        bought->storeId = storeId;
        bought->buyCnt = count;
        sync.buyItems.push_back(bought);
    }
    session.Send(MSG_STORE_BUY_ITEM_INFO_SYNC, sync);
}

void SendFinds(Session& session) {
    MSG::MsgStoreDailyItemInfoSync sync;
    sync.storeItemInfo = TodaysFinds(session);
    session.Send(MSG_STORE_DAILY_ITEM_INFO_SYNC, sync);
}

/// A new day empties the counts; the caller lays out the new finds.
bool TurnDay(Session& session) {
    // Does nothing on the same day, so it can be called before each use. The result tells OnBuy
    // whether the client needs new finds.
    MarketDay& market = RoleOf(session).Section<MarketDay>();
    if (market.day == Today(session)) {
        return false;
    }
    market.day = Today(session);
    market.bought.clear();
    session.Send(MSG_STORE_DAILY_INFO_CLEAR_SYNC, MSG::MsgStoreDailyInfoClearSync());
    return true;
}

void OpenMarket(Session& session) {
    // Has to come before SendBought, or yesterday's counts would be shown. The result doesn't
    // matter here, as the finds are sent in either case.
    TurnDay(session);
    SendFinds(session);
    SendBought(session);
}

// Returns the error code for the reply. The tests come before the charge and nothing after the
// charge can refuse, so a refusal leaves wallet, items and counts as they were.
std::uint32_t Buy(Session& session, const MSG::MsgStoreBuyItemReq& request) {
    const Ref<StoreConfig> row = Goods(session).GetConfig(request.id, false);
    if (!row || request.buyCnt == 0) {
        return kRefused;
    }
    Find offer{row->ItemId, row->StoreType, row->Price};
    // A daily row is only a slot: item, currency and price come from today's find, while the limit
    // below is still the row's own. The search succeeds because TodaysFinds covers all daily rows.
    if (row->IsDaily()) {
        const auto find = TodaysFinds(session).Find([&](const auto& good) { return good->id == row->ID; });
        offer = {find->itemId, static_cast<eStoreType>(find->storeType), find->price};
    }
    MarketDay& market = RoleOf(session).Section<MarketDay>();
    // Held in 64 bits so that the sum below can't wrap. In 32 bits, 4 bought and a request for
    // 4294967295 would add up to 3 and slip under a limit of 5. A limit of 0 means none.
    const std::uint64_t bought = market.bought.Get(row->ID);
    if (row->DailyBuyLimit != 0 && bought + request.buyCnt > row->DailyBuyLimit) {
        return kRefused;
    }
    const eCurrencyType currency =
        offer.currency == eStoreType::eST_Diamond ? eCurrencyType::eCT_Diamond : eCurrencyType::eCT_Gold;
    // The item must be known before money is taken. The total is worked out in 64 bits, as 800
    // gold times 10000000 no longer fits in 32.
    if (!FindItem(session, offer.itemId) ||
        !TakeCurrency(session, currency, std::uint64_t{offer.price} * request.buyCnt)) {
        return kRefused;
    }
    GiveItem(session, offer.itemId, request.buyCnt);
    market.bought.Set(row->ID, static_cast<std::uint32_t>(bought + request.buyCnt));
    SendBought(session);
    return 0;
}

// Repeats the request's id and count even on refusal, so the answer names the purchase it belongs
// to.
void Reply(Session& session, const MSG::MsgStoreBuyItemReq& request, std::uint32_t errorCode) {
    MSG::MsgStoreBuyItemRes reply;
    reply.id = request.id;
    reply.buyCnt = request.buyCnt;
    reply.errorCode = errorCode;
    session.Send(MSG_STORE_BUY_ITEM_RES, reply);
}

void OnBuy(Session& session, const MSG::MsgStoreBuyItemReq& request) {
    // A role that stays in the world past the turn of the day gets its new finds and empty counts
    // here, before the purchase is judged by them.
    if (TurnDay(session)) {
        SendFinds(session);
    }
    const std::uint32_t errorCode = Buy(session, request);
    Reply(session, request, errorCode);
    if (errorCode == 0) {
        // Called once per successful request, whatever number of goods it bought.
        CountDailyTask(session, DailyTaskType::eDTT_BuyStoreItem);
    }
}

void RefuseBuy(Session& session, const MSG::MsgStoreBuyItemReq& request) {
    Reply(session, request, kRefused);
}

WM_SANDBOX_HOOK(EnterWorld, OpenMarket);
WM_SANDBOX_HANDLER(MSG_STORE_BUY_ITEM_REQ, OnBuy);
WM_SANDBOX_REFUSAL(MSG_STORE_BUY_ITEM_REQ, RefuseBuy);

}  // namespace
}  // namespace wm::sandbox
