/*
 * Keeps two counters per reward, claims still open and claims already taken, and moves one unit
 * from the first to the second with each claim. AddSinglePayment passes a paid price to every
 * reward, while OnClaim spends an open claim, gives the item and answers the client. Both work on
 * the same saved section of the role and finish by sending all counters, which also go out on
 * entering the world. One reward table feeds the activity list, the payments and the claims, so
 * the three stay in step.
 */
#include "sandbox/features/one_pay.h"

#include "protocol/activity/pay_reward.pb.h"
#include "sandbox/features/activity_steps.h"
#include "sandbox/features/inventory.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

// Rewards for single payments of a price: each payment of that price earns one claim, up to a limit.
namespace wm::sandbox {
namespace {

struct PriceReward {
    std::uint32_t id;
    float price;
    std::uint32_t limit;
    std::uint32_t itemId;
    std::uint32_t count;
};

// The ids key the saved counters, so renumbering a row would hand a role's counts to another
// reward.
constexpr PriceReward kRewards[] = {
    {1, 0.99F, 3, 100200, 2},
    {2, 4.99F, 2, 100211, 2},
    {3, 9.99F, 2, 100215, 3},
};

struct SinglePayments {
    static constexpr char kSection[] = "one_pay";
    OrderedMap<std::uint32_t, std::uint32_t> canGet;
    OrderedMap<std::uint32_t, std::uint32_t> hadGet;
};
WM_SANDBOX_SAVED(SinglePayments, canGet, hadGet);

SinglePayments& PaymentsOf(Session& session) {
    return RoleOf(session).Section<SinglePayments>();
}

void FillRewards(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, eActivityType::eATYT_OnePay);
    for (const PriceReward& reward : kRewards) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = reward.id;
        entry->condition1 = reward.price;
        entry->condition2 = static_cast<float>(reward.limit);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, reward.itemId, reward.count));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

void SendPayments(Session& session) {
    const SinglePayments& payments = PaymentsOf(session);
    MSG::MsgOnePayInfoSync sync;
    for (const PriceReward& reward : kRewards) {
        const auto item = MakeRef<MSG::MsgOnePayInfoItem>();
        item->rwdId = reward.id;
        // Nothing here seeds the maps, so a role that never paid relies on Get giving 0 for a
        // missing id.
        item->canGetNumber = payments.canGet.Get(reward.id);
        item->hadGetNumber = payments.hadGet.Get(reward.id);
        sync.onePayItems.push_back(item);
    }
    session.Send(MSG_ONEPAY_INFO_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgOnePayGetRwdReq& request) {
    SinglePayments& payments = PaymentsOf(session);
    for (const PriceReward& reward : kRewards) {
        if (reward.id != request.rwdId || payments.canGet.Get(reward.id) == 0) {
            continue;
        }
        // With canGet at 2 and hadGet at 1, a claim leaves 1 and 2; the sum stays the same.
        payments.canGet.Set(reward.id, payments.canGet.Get(reward.id) - 1);
        payments.hadGet.Set(reward.id, payments.hadGet.Get(reward.id) + 1);
        GiveItem(session, reward.itemId, reward.count);
        MSG::MsgOnePayGetRwdRes reply;
        reply.rwdId = reward.id;
        reply.getNumber = 1;
        session.Send(MSG_ONEPAY_GETRWD_RES, reply);
    }
    // Sent for a refused claim too: an unknown id or an empty counter brings the counters but no
    // reply.
    SendPayments(session);
}

WM_SANDBOX_ACTIVITY(FillRewards);
WM_SANDBOX_HOOK(EnterWorld, SendPayments);
WM_SANDBOX_HANDLER(MSG_ONEPAY_GETRWD_REQ, OnClaim);

}  // namespace

void AddSinglePayment(Session& session, float price) {
    SinglePayments& payments = PaymentsOf(session);
    for (const PriceReward& reward : kRewards) {
        // No row is filtered out here; the row's own price and limit go along with the paid price.
        EarnAtPrice(payments.canGet, payments.hadGet, reward.id, reward.price, reward.limit, price);
    }
    SendPayments(session);
}

}  // namespace wm::sandbox
