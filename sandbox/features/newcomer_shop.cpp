/*
 * Sells a fixed table of offers for diamonds, each on a single day of the role's life. FillShop
 * puts the whole table into the activity list, while SendShop tells the role's day number and
 * today's purchases, on entering the world and after a purchase request. OnBuy checks the request
 * against the same table and the same saved counts, so an offer's id ties together the list, the
 * counts and the request.
 */
#include "protocol/activity/newer_recruit.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

// The newcomers' market: a few offers for each of a role's first days, each with a limit a day. The role's
// day counts from the day it was made; purchases are counted for today only.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kShopGroup = 0;
constexpr std::uint32_t kSecondsPerDay = 86400;

// OnBuy charges price; fullPrice only goes out with the list. The first offer sells ten of item
// 100000 on day 1 for 48 instead of 60, at most twice that day.
struct Offer {
    std::uint32_t id;
    std::uint32_t day;
    std::uint32_t limit;
    std::uint32_t price;
    std::uint32_t fullPrice;
    std::uint32_t itemId;
    std::uint32_t count;
};

// The full price is the goods' worth at the opening week's price of each item, so that one item is worth one
// sum wherever it is sold.
constexpr Offer kOffers[] = {
    {1, 1, 2, 48, 60, 100000, 10},   {2, 1, 1, 90, 240, 100200, 3},   {3, 1, 5, 20, 100, 100100, 5},
    {4, 2, 2, 60, 100, 100001, 10},  {5, 2, 1, 150, 500, 100210, 3},  {6, 2, 3, 33, 150, 100101, 5},
    {7, 3, 2, 80, 160, 100201, 3},   {8, 3, 1, 200, 400, 100211, 2},  {9, 3, 3, 45, 90, 100120, 5},
    {10, 4, 1, 240, 480, 100202, 2}, {11, 5, 1, 300, 500, 100215, 1},
};

// Maps an offer's id to the number of times it was bought on the stored day.
struct NewcomerDay {
    static constexpr char kSection[] = "newcomer_shop";
    std::int64_t day = 0;
    OrderedMap<std::uint32_t, std::uint32_t> bought;
};
WM_SANDBOX_SAVED(NewcomerDay, day, bought);

NewcomerDay& TodayOf(Session& session) {
    return ForToday(RoleOf(session).Section<NewcomerDay>(), session.Server());
}

std::uint32_t RoleDay(Session& session) {
    const auto now = static_cast<std::uint32_t>(session.Server().Now());
    const std::uint32_t created = RoleOf(session).createdAt;
    // Days are whole spans of 86400 seconds since createdAt, counted from 1: 86399 seconds still
    // give day 1, and 86400 give day 2. A clock at or behind createdAt also gives day 1, since the
    // unsigned subtraction would otherwise wrap.
    return (now > created ? now - created : 0) / kSecondsPerDay + 1;
}

const Offer* FindOffer(std::uint32_t id) {
    for (const Offer& offer : kOffers) {
        if (offer.id == id) {
            return &offer;
        }
    }
    return nullptr;
}

void FillShop(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> shop = MakeYearActivity(session, eActivityType::eATYT_NewerRecruit);
    for (const Offer& offer : kOffers) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdType = kShopGroup;
        entry->atyRwdId = offer.id;
        // The four conditions carry day, limit, price and full price in this order, as floats
        // because the message's fields are shared by other activities.
        entry->condition1 = static_cast<float>(offer.day);
        entry->condition2 = static_cast<float>(offer.limit);
        entry->condition3 = static_cast<float>(offer.price);
        entry->condition4 = static_cast<float>(offer.fullPrice);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, offer.itemId, offer.count));
        shop->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(shop);
}

void SendShop(Session& session) {
    MSG::MsgNewerRecruitInfoSync sync;
    sync.createRoleDayNumber = RoleDay(session);
    for (const auto& [id, count] : TodayOf(session).bought) {
        const auto bought = MakeRef<MSG::MsgNewerRecruitRwdInfo>();
        bought->rwdId = id;
        bought->todayBuyCnt = count;
        sync.buyRwdInfo.push_back(bought);
    }
    session.Send(MSG_NEWERRECRUIT_INFO_SYNC, sync);
}

void OnBuy(Session& session, const MSG::MsgNewerRecruitBuyReq& request) {
    const Offer* offer = FindOffer(request.rwdId);
    NewcomerDay& today = TodayOf(session);
    // The payment comes last, so an unknown offer, a wrong day or a used-up limit is refused
    // before any diamonds are taken.
    if (!offer || offer->day != RoleDay(session) || today.bought.Get(offer->id) >= offer->limit ||
        !TakeCurrency(session, eCurrencyType::eCT_Diamond, offer->price)) {
        // A refusal has no reply of its own; the client gets the current day and counts again
        // instead.
        SendShop(session);
        return;
    }
    today.bought.Set(offer->id, today.bought.Get(offer->id) + 1);
    GiveItem(session, offer->itemId, offer->count);
    MSG::MsgNewerRecruitBuyRes reply;
    reply.rwdId = offer->id;
    session.Send(MSG_NEWERRECRUIT_BUY_RES, reply);
    SendShop(session);
}

WM_SANDBOX_ACTIVITY(FillShop);
WM_SANDBOX_HOOK(EnterWorld, SendShop);
WM_SANDBOX_HANDLER(MSG_NEWERRECRUIT_BUY_REQ, OnBuy);

}  // namespace
}  // namespace wm::sandbox
