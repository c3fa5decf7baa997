/*
 * Records up to five different days with a payment and lets the role open one box for each number
 * up to that count. AddPaidDay appends today, OnOpen compares the box number with the count, and
 * both end in SendDays so that the client sees the new state. Both lists live in one saved section
 * of the role. The days need not follow one another, since only their count matters.
 */
#include "sandbox/features/paid_days.h"

#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"

// Pay on five days: each day with a payment opens the box of that day's number; the fifth holds a pet.
namespace wm::sandbox {
namespace {

// Also sizes the diamond table: a larger count without a further amount would leave a box of 0
// diamonds.
constexpr std::uint32_t kDayCount = 5;
constexpr std::uint32_t kBoxDiamonds[kDayCount] = {30, 50, 80, 120, 200};
constexpr std::uint32_t kFifthDayPet = 4;
constexpr std::uint32_t kPetLevel = 5;

struct PaidDays {
    static constexpr char kSection[] = "paid_days";
    List<std::int64_t> days;
    List<std::uint32_t> opened;
};
WM_SANDBOX_SAVED(PaidDays, days, opened);

PaidDays& DaysOf(Session& session) {
    return RoleOf(session).Section<PaidDays>();
}

void FillBoxes(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, eActivityType::eATT_DailySixPay);
    for (std::uint32_t day = 1; day <= kDayCount; ++day) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = day;
        entry->condition1 = static_cast<float>(day);
        if (day == kDayCount) {
            entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Pet, kFifthDayPet, kPetLevel));
        }
        // Days run from 1 and the table from 0, so day 5 reads index 4, which is 200.
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, kBoxDiamonds[day - 1]));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

void SendDays(Session& session) {
    const PaidDays& paid = DaysOf(session);
    MSG::MsgDailyPayRewardInfoSync sync;
    sync.isTodayPay = paid.days.Contains(Today(session.Server())) ? 1 : 0;
    sync.totalPayCnt = static_cast<std::uint32_t>(paid.days.Count());
    sync.getRwdId = paid.opened;
    session.Send(MSG_DAILYPAYREWARD_INFO_SYNC, sync);
}

void OnOpen(Session& session, const MSG::MsgDailyPayRewardGetRewardReq& request) {
    PaidDays& paid = DaysOf(session);
    const std::uint32_t day = request.rwdId;
    // The range test guards the table index below, as the number comes from the client. Boxes open
    // in any order: with three paid days, box 3 may go before box 1, while box 4 is refused.
    if (day >= 1 && day <= kDayCount && !paid.opened.Contains(day) &&
        static_cast<std::uint32_t>(paid.days.Count()) >= day) {
        paid.opened.push_back(day);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, kBoxDiamonds[day - 1]);
        if (day == kDayCount) {
            AddPet(session, MakePet(session.Server(), kFifthDayPet, kPetLevel));
        }
        MSG::MsgDailyPayRewardGetRewardRes reply;
        reply.rwdId = day;
        session.Send(MSG_DAILYPAYREWARD_GETREWARD_RES, reply);
    }
    SendDays(session);
}

WM_SANDBOX_ACTIVITY(FillBoxes);
WM_SANDBOX_HOOK(EnterWorld, SendDays);
WM_SANDBOX_HANDLER(MSG_DAILYPAYREWARD_GETREWARD_REQ, OnOpen);

}  // namespace

void AddPaidDay(Session& session) {
    PaidDays& paid = DaysOf(session);
    // A second payment on the same day adds nothing, and neither does a new day after the fifth;
    // isTodayPay is then 0 on that day.
    if (!paid.days.Contains(Today(session.Server())) && paid.days.Count() < static_cast<int>(kDayCount)) {
        paid.days.push_back(Today(session.Server()));
    }
    SendDays(session);
}

}  // namespace wm::sandbox
