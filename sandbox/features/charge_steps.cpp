/*
 * Offers rewards in steps for the total that PaidTotal reports. FillSteps adds the steps to the
 * activity list, SendSteps reports those taken, and OnClaim hands a claim to ClaimTotalStep with
 * the role's total and its taken list. Listing and claiming both read kSteps, so what is shown is
 * what is paid.
 */
#include "protocol/activity/charge.pb.h"
#include "sandbox/features/activity_steps.h"
#include "sandbox/features/charge.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"

// Rewards for the total that a role has charged, each step once.
namespace wm::sandbox {
namespace {

constexpr TotalStep kSteps[] = {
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
    ListTotalSteps(session, list, eActivityType::eATT_AccumulateCharge, kSteps);
}

void SendSteps(Session& session) {
    MSG::MsgChargeRewardInfoSync sync;
    sync.getRwdId = RoleOf(session).Section<TakenSteps>().taken;
    session.Send(MSG_CHARGE_REWARD_INFO_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgChargeRewardGetRewardReq& request) {
    List<std::uint32_t>& taken = RoleOf(session).Section<TakenSteps>().taken;
    // A null step means that nothing was claimed. The reply is then left out, and only the sync
    // below answers.
    if (const TotalStep* step = ClaimTotalStep(session, kSteps, request.cfgId, PaidTotal(session), taken)) {
        MSG::MsgChargeRewardGetRewardRes reply;
        reply.cfgId = step->id;
        session.Send(MSG_CHARGE_REWARD_GETREWARD_RES, reply);
    }
    SendSteps(session);
}

WM_SANDBOX_ACTIVITY(FillSteps);
WM_SANDBOX_HOOK(EnterWorld, SendSteps);
WM_SANDBOX_HANDLER(MSG_CHARGE_REWARD_GETREWARD_REQ, OnClaim);

}  // namespace
}  // namespace wm::sandbox
