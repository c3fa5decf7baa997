/*
 * Adds up a role's payments of the current day and pays the rewards they reach. AddTodaysPayment
 * raises the saved total, OnClaim tests it against the thresholds, and both then send the new
 * state to the client. The record is reached through TodayOf alone, so that each use works with
 * the current day's record.
 */
#include "sandbox/features/day_pay.h"

#include <cmath>

#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activity_steps.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

// Rewards for what a role pays in a day: each threshold once, counted again from each midnight. The payment
// road adds every paid price, rounded up to whole coins.
namespace wm::sandbox {
namespace {

constexpr TotalStep kThresholds[] = {
    {1, 1, 20, 100100, 3},
    {2, 5, 60, 100200, 2},
    {3, 20, 150, 100211, 2},
    {4, 50, 400, 100215, 2},
};

struct TodaysPayment {
    static constexpr char kSection[] = "day_pay";
    std::int64_t day = 0;
    std::uint32_t coins = 0;
    // Ids of the thresholds claimed today; they are sent to the client along with the total.
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(TodaysPayment, day, coins, taken);

TodaysPayment& TodayOf(Session& session) {
    return ForToday(RoleOf(session).Section<TodaysPayment>(), session.Server());
}

void FillThresholds(Session& session, MSG::MsgActivityInfoRes& list) {
    ListTotalSteps(session, list, eActivityType::eATT_DayPayAccmulate, kThresholds);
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
    // No step comes back when the claim is not granted; the client then gets no reply but still
    // receives the state below.
    if (const TotalStep* step =
            ClaimTotalStep(session, kThresholds, request.rwdId, today.coins, today.taken)) {
        MSG::MsgDayPayAccmulateRes reply;
        reply.rwdId = step->id;
        session.Send(MSG_DAYPAYACCMULATE_RES, reply);
    }
    SendToday(session);
}

WM_SANDBOX_ACTIVITY(FillThresholds);
WM_SANDBOX_HOOK(EnterWorld, SendToday);
WM_SANDBOX_HANDLER(MSG_DAYPAYACCMULATE_REQ, OnClaim);

}  // namespace

void AddTodaysPayment(Session& session, float price) {
    // Each price is rounded up by itself before it is added: two payments of 0.5 count as 2 coins,
    // not 1.
    TodayOf(session).coins += static_cast<std::uint32_t>(std::ceil(price));
    SendToday(session);
}

}  // namespace wm::sandbox
