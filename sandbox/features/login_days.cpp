/*
 * Counts the days on which a role came in and gives the rewards that ask for a number of such
 * days. CountToday runs at each entry and sends the result; claims compare the count with the
 * row's days and never lower it.
 */
#include "activities/welfare/accumulate_login_config.h"
#include "protocol/activity/progress_reward.pb.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tables.h"

// Each day of the server's clock on which the role enters the world counts once.
namespace wm::sandbox {
namespace {

struct LoginDays {
    static constexpr char kSection[] = "loginDays";
    std::uint32_t count = 0;
    std::uint32_t lastDay = 0;
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(LoginDays, count, lastDay, taken);

void SendLoginDays(Session& session) {
    const LoginDays& days = RoleOf(session).Section<LoginDays>();
    MSG::MsgAccumulateLoginSync sync;
    sync.loginCnt = days.count;
    sync.getRwdId = days.taken;
    session.Send(MSG_ACCUMULATE_LOGIN_SYNC, sync);
}

void CountToday(Session& session) {
    LoginDays& days = RoleOf(session).Section<LoginDays>();
    // The count is tested as well because lastDay starts at 0, which could itself be a day's
    // number. Entries on days 5, 5 and 9 make a count of 2: gaps do no harm and nothing is reset.
    if (days.count == 0 || days.lastDay != ServerDay(session)) {
        ++days.count;
        days.lastDay = ServerDay(session);
    }
    SendLoginDays(session);
}

void OnClaim(Session& session, const MSG::MsgAccumulateLoginRewardReq& request) {
    LoginDays& days = RoleOf(session).Section<LoginDays>();
    const auto row = Table<AccumulateLoginConfig>(session.Server(), "reward/accumulatelogin")
                         .GetConfig(request.cfgId, false);
    if (row && !days.taken.Contains(row->Id) && days.count >= row->Days) {
        days.taken.push_back(row->Id);
        GiveRewardBlock(session, row->rwdCfgMgr);
        MSG::MsgAccumulateLoginRewardRes reply;
        reply.cfgId = row->Id;
        session.Send(MSG_ACCUMULATE_LOGIN_REWARD_RES, reply);
    }
    // A refused claim gets only this list, without the reply that names a reward.
    SendLoginDays(session);
}

WM_SANDBOX_HOOK(EnterWorld, CountToday);
WM_SANDBOX_HANDLER(MSG_ACCUMULATE_LOGIN_REWARD_REQ, OnClaim);

}  // namespace
}  // namespace wm::sandbox
