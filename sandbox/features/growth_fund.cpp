/*
 * Keeps a role's growth fund: whether it is bought, and which level steps have been paid.
 * BuyGrowthFund sets the flag, OnClaim pays one step, and SendFund reports the state after both
 * and on entering the world. One step table feeds the payouts and the activity's entries, so the
 * two agree.
 */
#include "sandbox/features/growth_fund.h"

#include "activities/info/activity_tool.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/growth_fund.pb.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"

// Bought once through the payment road, the fund pays diamonds at each level step.
namespace wm::sandbox {
namespace {

struct Step {
    std::uint32_t id;
    std::uint32_t level;
    std::uint32_t diamonds;
};

// Roles save the ids of the steps they have taken, so an id must keep its step. All six together
// pay 3400 diamonds.
constexpr Step kSteps[] = {{1, 10, 200}, {2, 15, 300}, {3, 20, 400},
                           {4, 25, 500}, {5, 30, 800}, {6, 40, 1200}};

struct GrowthFund {
    static constexpr char kSection[] = "growthFund";
    bool bought = false;
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(GrowthFund, bought, taken);

void SendFund(Session& session) {
    const GrowthFund& fund = RoleOf(session).Section<GrowthFund>();
    MSG::MsgGrowthFundSync sync;
    sync.isBuyed = fund.bought;
    sync.getRwdId = fund.taken;
    session.Send(MSG_GROWTHFUND_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgGrowthFundGetRwdReq& request) {
    Role& role = RoleOf(session);
    GrowthFund& fund = role.Section<GrowthFund>();
    for (const Step& step : kSteps) {
        // Passes over every step but the requested one, and that one too if it is not yet due.
        // Step 3 pays nothing at level 19 and 400 diamonds at level 20.
        if (step.id != request.rwdId || !fund.bought || fund.taken.Contains(step.id) ||
            role.level < step.level) {
            continue;
        }
        fund.taken.push_back(step.id);
        GiveCurrency(session, eCurrencyType::eCT_Diamond, step.diamonds);
        MSG::MsgGrowthFundGetRwdRes reply;
        reply.rwdId = step.id;
        session.Send(MSG_GROWTHFUND_GETRWD_RES, reply);
    }
    // Sent after a refused claim as well, so that the client has the saved state again.
    SendFund(session);
}

}  // namespace

void AddGrowthFundSteps(MSG::MsgActivityInfo& activity) {
    for (const Step& step : kSteps) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = step.id;
        entry->condition1 = static_cast<float>(step.level);
        const auto diamonds = MakeRef<MSG::MsgActivityThingRewardItem>();
        diamonds->atyThingRwdType = eART_Diamond;
        diamonds->thingParam1 = step.diamonds;
        entry->atyThingRwdItem.push_back(diamonds);
        activity.msgAtyRwdItem.push_back(entry);
    }
}

void BuyGrowthFund(Session& session) {
    // A repeated call changes nothing, since the taken steps stay as they are. Steps whose level
    // the role has already passed can be claimed at once.
    RoleOf(session).Section<GrowthFund>().bought = true;
    SendFund(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendFund);
WM_SANDBOX_HANDLER(MSG_GROWTHFUND_GETRWD_REQ, OnClaim);

}  // namespace wm::sandbox
