#include "sandbox/features/day_pay.h"

#include <cmath>

#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

// Rewards for what a role pays in a day: each threshold once, counted again from each midnight. The payment
// road adds every paid price, rounded up to whole coins.
namespace wm::sandbox {
namespace {

struct Threshold {
    std::uint32_t id;
    std::uint32_t coins;
    std::uint32_t diamonds;
    std::uint32_t itemId;
    std::uint32_t count;
};

constexpr Threshold kThresholds[] = {
    {1, 1, 20, 100100, 3},
    {2, 5, 60, 100200, 2},
    {3, 20, 150, 100211, 2},
    {4, 50, 400, 100215, 2},
};

struct TodaysPayment {
    static constexpr char kSection[] = "day_pay";
    std::int64_t day = 0;
    std::uint32_t coins = 0;
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(TodaysPayment, day, coins, taken);

TodaysPayment& TodayOf(Session& session) {
    TodaysPayment& today = RoleOf(session).Section<TodaysPayment>();
    if (today.day != Today(session.Server())) {
        today = TodaysPayment();
        today.day = Today(session.Server());
    }
    return today;
}

void FillThresholds(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, eActivityType::eATT_DayPayAccmulate);
    for (const Threshold& threshold : kThresholds) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = threshold.id;
        entry->condition1 = static_cast<float>(threshold.coins);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, threshold.diamonds));
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, threshold.itemId, threshold.count));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

void SendToday(Session& session) {
    const TodaysPayment& today = TodayOf(session);
    MSG::MsgDayPayAccmulateSync sync;
    sync.todayPayNumber = today.coins;
    sync.getRwdId = today.taken;
    session.Send(MSG_DAYPAYACCMULATE_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgDayPayAccmulateReq& request) {
    TodaysPayment& today = TodayOf(session);
    for (const Threshold& threshold : kThresholds) {
        if (threshold.id != request.rwdId || today.taken.Contains(threshold.id) ||
            today.coins < threshold.coins) {
            continue;
        }
        today.taken.push_back(threshold.id);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, threshold.diamonds);
        GiveItem(session, threshold.itemId, threshold.count);
        MSG::MsgDayPayAccmulateRes reply;
        reply.rwdId = threshold.id;
        session.Send(MSG_DAYPAYACCMULATE_RES, reply);
    }
    SendToday(session);
}

WM_SANDBOX_ACTIVITY(FillThresholds);
WM_SANDBOX_HOOK(EnterWorld, SendToday);
WM_SANDBOX_HANDLER(MSG_DAYPAYACCMULATE_REQ, OnClaim);

}  // namespace

void AddTodaysPayment(Session& session, float price) {
    TodayOf(session).coins += static_cast<std::uint32_t>(std::ceil(price));
    SendToday(session);
}

}  // namespace wm::sandbox
