/*
 * Sends the list of level rewards already taken when the role enters the world, and hands out a
 * reward on a claim. The saved list of row ids is all the state there is; the level itself is read
 * from the role.
 */
#include "activities/welfare/level_reward_config.h"
#include "protocol/activity/progress_reward.pb.h"
#include "sandbox/features/welfare_rewards.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tables.h"

// A level reward can be taken once the role has the level.
namespace wm::sandbox {
namespace {

struct LevelRewards {
    static constexpr char kSection[] = "levelRewards";
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(LevelRewards, taken);

void SendLevelRewards(Session& session) {
    MSG::MsgLevelRewardInfoSync sync;
    sync.getRwdId = RoleOf(session).Section<LevelRewards>().taken;
    session.Send(MSG_LEVEL_REWARD_INFO_SYNC, sync);
}

void OnClaim(Session& session, const MSG::MsgLevelRewardGetRewardReq& request) {
    Role& role = RoleOf(session);
    LevelRewards& rewards = role.Section<LevelRewards>();
    const auto row =
        Table<LevelRewardConfig>(session.Server(), "reward/levelreward").GetConfig(request.cfgId, false);
    // An id without a row, a second claim and a level still too low all end here, with nothing
    // given.
    if (row && !rewards.taken.Contains(row->Id) && role.level >= row->Level) {
        rewards.taken.push_back(row->Id);
        GiveRewardBlock(session, row->rwdCfgMgr);
        MSG::MsgLevelRewardGetRewardRes reply;
        reply.cfgId = row->Id;
        session.Send(MSG_LEVEL_REWARD_GETREWARD_RES, reply);
    }
    // Sent after a refused claim too, so the client gets the true list back either way.
    SendLevelRewards(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendLevelRewards);
WM_SANDBOX_HANDLER(MSG_LEVEL_REWARD_GETREWARD_REQ, OnClaim);

}  // namespace
}  // namespace wm::sandbox
