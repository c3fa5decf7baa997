/*
 * Connects the level rewards to the network: claims go out by reward id, syncs replace the list of
 * taken ids and claim replies go on to listeners. `Init` and `Release` are a pair, since the
 * handlers are registered with this object as their owner.
 */
#include "activities/welfare/level_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/progress_reward.pb.h"

namespace wm {

WM_GAME_MODULE(LevelRewardMgr);

void LevelRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LEVEL_REWARD_INFO_SYNC, this, &LevelRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_LEVEL_REWARD_GETREWARD_RES, this, &LevelRewardMgr::OnRewardRes);
}

void LevelRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LevelRewardMgr::GetRewardReq(std::uint32_t rewardId) {
    MSG::MsgLevelRewardGetRewardReq request;
    request.cfgId = rewardId;
    NetMgr::Instance().SendMsg(MSG_LEVEL_REWARD_GETREWARD_REQ, request);
}

void LevelRewardMgr::OnInfoSync(Ref<MSG::MsgLevelRewardInfoSync> sync) {
    getRwdIdList = sync->getRwdId;
    OnInfoUpdateAction();
}

void LevelRewardMgr::OnRewardRes(Ref<MSG::MsgLevelRewardGetRewardRes> reply) {
    // Hands over the whole reply and does not mark the reward as taken; that waits for a sync.
    OnRewardResAction(reply);
}

}  // namespace wm
