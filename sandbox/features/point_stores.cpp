/*
 * Serves the point stores: it lists a store's goods, sells them for the currency of that store's
 * kind, and refreshes them for diamonds. The three handlers share one saved `PointStores` section
 * per role, reached through `StoresOf`, which first brings it up to the current day. `Shown` works
 * out the window of goods from the turn count, and `Buy` uses that same window to refuse a good
 * that is not on display. A buy of a known good and a refresh both end by sending the goods again,
 * whether they succeeded or not.
 */
#include "activities/store/common_store_config.h"
#include "app/values/value_type.h"
#include "protocol/activity/point_store.pb.h"
#include "protocol/system/value.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/values.h"
#include "sandbox/features/vip.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

// Each point store lays out six of its goods; a refresh, for diamonds and as often a day as the VIP level
// allows, turns three of them over, and so does each new day. Daily caps count per good.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
constexpr int kShown = 6;
constexpr int kTurnedPerRefresh = 3;
constexpr std::uint32_t kRefreshValueOffset = 10;
constexpr std::uint32_t kBoughtPetLevel = 5;

struct PointStores {
    static constexpr char kSection[] = "pointstores";
    // The day number of the last access, in whole days of server time. `StoresOf` compares it with
    // today to know when the daily counts are stale.
    std::uint32_t day = 0;

    /// By kind: how far the goods have turned, and today's refreshes.
    OrderedMap<std::uint32_t, std::uint32_t> turns;
    OrderedMap<std::uint32_t, std::uint32_t> refreshes;
    // Keyed by the good's row ID, unlike the two maps above, and cleared with the refreshes on a
    // new day.
    OrderedMap<std::uint32_t, std::uint32_t> bought;
};
WM_SANDBOX_SAVED(PointStores, day, turns, refreshes, bought);

// The store kind is the index into the array, so the order of the entries matters. Kind 1 is paid
// in arena points; kind 0 and any kind from 7 up give `eCT_None`.
eCurrencyType CurrencyOf(std::uint32_t kind) {
    using enum eCurrencyType;
    constexpr eCurrencyType kByKind[] = {eCT_None,          eCT_ArenaPoint,     eCT_PvpLeaguePoint,
                                         eCT_CrossPvpPoint, eCT_ConsortiaPoint, eCT_LotteryStorePoint,
                                         eCT_WarToken};
    return kind < std::size(kByKind) ? kByKind[kind] : eCT_None;
}

// Read the section through this method and not directly, or yesterday's counts would still apply.
// The first access on a new day adds one turn to the kinds that have an entry in `turns`, however
// many days have passed, and empties the daily counts.
PointStores& StoresOf(Session& session) {
    PointStores& stores = RoleOf(session).Section<PointStores>();
    const std::uint32_t today = session.Server().Now() / kSecondsPerDay;
    if (stores.day != today) {
        stores.day = today;
        for (const auto& [kind, turns] : stores.turns) {
            stores.turns.Set(kind, turns + 1);
        }
        stores.refreshes.clear();
        stores.bought.clear();
    }
    return stores;
}

Ref<CommonStoreConfig> StoreRow(Session& session, std::uint32_t kind) {
    for (const auto& [id, row] : Table<CommonStoreConfig>(session.Server(), "commonstore").config) {
        if (row->StoreType == kind) {
            return row;
        }
    }
    return nullptr;
}

List<Ref<CommonStoreItemConfig>> Shown(Session& session, std::uint32_t kind) {
    List<Ref<CommonStoreItemConfig>> all;
    for (const auto& [id, row] : Table<CommonStoreItemConfig>(session.Server(), "commonstoreitem").config) {
        if (row->StoreType == kind) {
            all.push_back(row);
        }
    }
    // With six goods or fewer there is nothing to turn, so all are shown and the turn count is not
    // read.
    if (all.Count() <= kShown) {
        return all;
    }
    // Each turn moves the window on by three, and it wraps at the end of the list. With 10 goods
    // and 3 turns it starts at 9 % 10 = 9 and shows the indexes 9, 0, 1, 2, 3 and 4. Neighbouring
    // windows thus share three goods.
    const int first = static_cast<int>(StoresOf(session).turns.Get(kind) * kTurnedPerRefresh % all.size());
    List<Ref<CommonStoreItemConfig>> shown;
    for (int place = 0; place < kShown; ++place) {
        shown.push_back(all[(first + place) % all.Count()]);
    }
    return shown;
}

void SendGoods(Session& session, std::uint32_t kind) {
    MSG::MsgCommonStoreStoreItemRes reply;
    reply.storeType = kind;
    const Ref<CommonStoreConfig> store = StoreRow(session, kind);
    reply.storeCfgId = store ? store->ID : 0;
    // The start of the next day, on the same day boundary that `StoresOf` uses. At 100000 seconds
    // the day is 1, so this gives 2 * 86400 = 172800.
    reply.nextAutoRefreshTime = (session.Server().Now() / kSecondsPerDay + 1) * kSecondsPerDay;
    for (const Ref<CommonStoreItemConfig>& row : Shown(session, kind)) {
        const auto good = MakeRef<MSG::MsgCommonStoreItem>();
        good->id = row->ID;
        good->todayBuyCnt = StoresOf(session).bought.Get(row->ID);
        reply.storeItem.push_back(good);
    }
    session.Send(MSG_COMMONSTORE_STOREITEM_RES, reply);
}

void SendRefreshes(Session& session, std::uint32_t kind) {
    // The count of refreshes used today travels as a general value whose id is the kind plus the
    // offset: kind 2 is sent as value 12.
    SendValue(session, kind + kRefreshValueOffset, StoresOf(session).refreshes.Get(kind));
}

void OnGoods(Session& session, const MSG::MsgCommonStoreStoreItemReq& request) {
    SendRefreshes(session, request.storeType);
    SendGoods(session, request.storeType);
}

// A row may carry an item, a pet or both, and an id of 0 means none. Items go out in one call, but
// each pet is made and placed on its own, and the first one without a place ends the loop.
bool Deliver(Session& session, const CommonStoreItemConfig& row, std::uint32_t number) {
    if (row.ItemId != 0) {
        GiveItem(session, row.ItemId, number);
    }
    for (std::uint32_t pet = 0; row.PetId != 0 && pet < number; ++pet) {
        if (!AddPet(session, MakePet(session.Server(), row.PetId, kBoughtPetLevel))) {
            return false;
        }
    }
    return true;
}

bool Buy(Session& session, const MSG::MsgCommonStoreBuyStoreItemReq& request) {
    const Ref<CommonStoreItemConfig> row =
        Table<CommonStoreItemConfig>(session.Server(), "commonstoreitem").GetConfig(request.id, false);
    if (!row || request.buyNumber == 0 || !Shown(session, row->StoreType).Contains(row)) {
        return false;
    }
    PointStores& stores = StoresOf(session);
    // Held in 64 bits so that the sum with the requested number can't wrap around below the cap. A
    // `DayBuyCnt` of 0 means no cap.
    const std::uint64_t bought = stores.bought.Get(row->ID);
    if (row->DayBuyCnt != 0 && bought + request.buyNumber > row->DayBuyCnt) {
        return false;
    }
    // Widened before the multiplication: 100000 points times 50000 pieces is 5000000000, more than
    // 32 bits hold.
    const std::uint64_t cost = std::uint64_t{row->CostStorePoint} * request.buyNumber;
    // The payment comes after the other checks because it is the step that takes something; a
    // refusal before it costs the role nothing.
    if (!TakeCurrency(session, CurrencyOf(row->StoreType), cost)) {
        return false;
    }
    stores.bought.Set(row->ID, static_cast<std::uint32_t>(bought + request.buyNumber));
    return Deliver(session, *row, request.buyNumber);
}

/// A refused buy gets no reply, only the goods as they are.
void OnBuy(Session& session, const MSG::MsgCommonStoreBuyStoreItemReq& request) {
    if (Buy(session, request)) {
        MSG::MsgCommonStoreBuyStoreItemRes reply;
        reply.id = request.id;
        reply.buyNumber = request.buyNumber;
        session.Send(MSG_COMMONSTORE_BUYSTOREITEM_RES, reply);
    }
    const auto& rows = Table<CommonStoreItemConfig>(session.Server(), "commonstoreitem");
    if (const Ref<CommonStoreItemConfig> row = rows.GetConfig(request.id, false)) {
        SendGoods(session, row->StoreType);
    }
}

void OnRefresh(Session& session, const MSG::MsgCommonStoreRefreshReq& request) {
    const std::uint32_t kind = request.storeType;
    const Ref<CommonStoreConfig> store = StoreRow(session, kind);
    PointStores& stores = StoresOf(session);
    const std::uint32_t used = stores.refreshes.Get(kind);
    MSG::MsgCommonStoreRefreshRes reply;
    reply.storeType = kind;
    // The order of the conditions matters: `TakeCurrency` stands last, so diamonds are taken only
    // when the store can be refreshed and the day's allowance isn't used up. With an allowance of
    // 2, the counts 0 and 1 pass and 2 is refused.
    if (store && store->IsCanRefresh && used < VipOf(session)->FreeRefreshStore &&
        TakeCurrency(session, eCurrencyType::eCT_Diamond, store->RefreshCostDiamond)) {
        stores.refreshes.Set(kind, used + 1);
        stores.turns.Set(kind, stores.turns.Get(kind) + 1);
        SendRefreshes(session, kind);
    }
    // Sent for a refused refresh too, and it carries only the kind; the client sees the outcome
    // from the goods that follow.
    session.Send(MSG_COMMONSTORE_REFRESH_RES, reply);
    SendGoods(session, kind);
}

WM_SANDBOX_HANDLER(MSG_COMMONSTORE_STOREITEM_REQ, OnGoods);
WM_SANDBOX_HANDLER(MSG_COMMONSTORE_BUYSTOREITEM_REQ, OnBuy);
WM_SANDBOX_HANDLER(MSG_COMMONSTORE_REFRESH_REQ, OnRefresh);

}  // namespace
}  // namespace wm::sandbox
