/*
 * Offers the daily gifts in the activity list, remembers which of them a role has bought today,
 * and hands out the goods of a purchase. The list shows the same gifts to everyone; what is
 * already bought travels separately, in the message that SendGifts sends on entering the world and
 * after each purchase. Both the table and the saved list go by charge id, which ties an offer to
 * its purchase.
 */
#include "sandbox/features/daily_gifts.h"

#include "protocol/activity/charge.pb.h"
#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

// Three gifts a day for money, each bought once a day. A gift's id is the charge id of its product.
namespace wm::sandbox {
namespace {

struct Gift {
    std::uint32_t chargeId;
    std::uint32_t diamonds;
    std::uint32_t itemId;
    std::uint32_t count;
};

constexpr Gift kGifts[] = {
    {130, 60, 100100, 5},
    {131, 200, 100211, 2},
    {132, 450, 100215, 3},
};

struct BoughtGifts {
    static constexpr char kSection[] = "daily_gifts";
    std::int64_t day = 0;
    List<std::uint32_t> bought;
};
WM_SANDBOX_SAVED(BoughtGifts, day, bought);

// Purchases are read through here so that those of an earlier day no longer count.
BoughtGifts& TodayOf(Session& session) {
    return ForToday(RoleOf(session).Section<BoughtGifts>(), session.Server());
}

// Bought gifts stay in the list, since the entries do not depend on the role's purchases.
void FillGifts(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, eActivityType::eATT_DailyOneThreeSix);
    for (const Gift& gift : kGifts) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = gift.chargeId;
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, gift.diamonds));
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, gift.itemId, gift.count));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

void SendGifts(Session& session) {
    MSG::MsgDailyGiftRewardInfoSync sync;
    sync.rwdId = TodayOf(session).bought;
    session.Send(MSG_DAILYGIFTREWARD_INFO_SYNC, sync);
}

WM_SANDBOX_ACTIVITY(FillGifts);
WM_SANDBOX_HOOK(EnterWorld, SendGifts);

}  // namespace

void BuyDailyGift(Session& session, std::uint32_t chargeId) {
    BoughtGifts& today = TodayOf(session);
    for (const Gift& gift : kGifts) {
        // An unknown charge id, or a gift already bought today, passes through the whole loop
        // without giving or sending anything.
        if (gift.chargeId != chargeId || today.bought.Contains(chargeId)) {
            continue;
        }
        // Noted before SendGifts runs below, so the list it sends already holds this gift. Charge
        // 131, for instance, gives 200 diamonds and two of item 100211.
        today.bought.push_back(chargeId);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, gift.diamonds);
        GiveItem(session, gift.itemId, gift.count);
        MSG::MsgChargeDailyGiftInfoSync granted;
        granted.dailyGiftId = chargeId;
        session.Send(MSG_CHARGE_DAILYGIFT_INFO_SYNC, granted);
        SendGifts(session);
    }
}

}  // namespace wm::sandbox
