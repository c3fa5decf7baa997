#include "protocol/activity/charge.pb.h"
#include "sandbox/features/activities.h"
#include "sandbox/features/charge.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

// Rewards for the total that a role has charged, each step once.
namespace wm::sandbox {
namespace {

struct Step {
    std::uint32_t id;
    std::uint32_t total;
    std::uint32_t diamonds;
    std::uint32_t itemId;
    std::uint32_t count;
};

constexpr Step kSteps[] = {
    {1, 1, 30, 100100, 5},
    {2, 10, 100, 100200, 3},
    {3, 50, 400, 100211, 3},
    {4, 100, 900, 100215, 5},
};

struct TakenSteps {
    static constexpr char kSection[] = "charge_steps";
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(TakenSteps, taken);

void FillSteps(Session& session, MSG::MsgActivityInfoRes& list) {
    const Ref<MSG::MsgActivityInfo> event = MakeYearActivity(session, eActivityType::eATT_AccumulateCharge);
    for (const Step& step : kSteps) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = step.id;
        entry->condition1 = static_cast<float>(step.total);
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Diamond, step.diamonds));
        entry->atyThingRwdItem.push_back(MakeActivityThing(eART_Item, step.itemId, step.count));
        event->msgAtyRwdItem.push_back(entry);
    }
    list.msgAtyInfos.push_back(event);
}

void SendSteps(Session& session) {
    MSG::MsgChargeRewardInfoSync sync;
    sync.getRwdId = RoleOf(session).Section<TakenSteps>().taken;
    session.Send(MSG_CHARGE_REWARD_INFO_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgChargeRewardGetRewardReq& request) {
    List<std::uint32_t>& taken = RoleOf(session).Section<TakenSteps>().taken;
    for (const Step& step : kSteps) {
        if (step.id != request.cfgId || taken.Contains(step.id) || PaidTotal(session) < step.total) {
            continue;
        }
        taken.push_back(step.id);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, step.diamonds);
        GiveItem(session, step.itemId, step.count);
        MSG::MsgChargeRewardGetRewardRes reply;
        reply.cfgId = step.id;
        session.Send(MSG_CHARGE_REWARD_GETREWARD_RES, reply);
    }
    SendSteps(session);
}

WM_SANDBOX_ACTIVITY(FillSteps);
WM_SANDBOX_HOOK(EnterWorld, SendSteps);
WM_SANDBOX_HANDLER(MSG_CHARGE_REWARD_GETREWARD_REQ, OnClaim);

}  // namespace
}  // namespace wm::sandbox
