/*
 * Mirrors the server's count of spent diamonds and its list of claimed rewards, and relays reward
 * requests and their replies. Init registers the two message handlers and Release removes them.
 */
#include "activities/events/pay/diamond_cost_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/diamond_reward.pb.h"

namespace wm {

WM_GAME_MODULE(DiamondCostRewardMgr);

void DiamondCostRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DIAMOND_REWARD_INFO_SYNC, this, &DiamondCostRewardMgr::onInfoSync);
    net.RegMsgAction(MSG_DIAMOND_REWARD_GETRWD_RES, this, &DiamondCostRewardMgr::onGetRewardRes);
}

void DiamondCostRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void DiamondCostRewardMgr::GetRewardReq(std::uint32_t rwdId) {
    MSG::MsgDiamondRewardGetRwdReq request;
    request.cfgId = rwdId;
    NetMgr::Instance().SendMsg(MSG_DIAMOND_REWARD_GETRWD_REQ, request);
}

void DiamondCostRewardMgr::onInfoSync(Ref<MSG::MsgDiamondRewardInfoSync> sync) {
    costDiamond = sync->costDiamond;
    getRwdCfgIdList = sync->getRwdCfgId;
    OnInfoUpdateAction();
}

// The whole reply goes to listeners and getRwdCfgIdList is left alone, so IsGetReward changes with
// the next sync.
void DiamondCostRewardMgr::onGetRewardRes(Ref<MSG::MsgDiamondRewardGetRwdRes> reply) {
    OnRewardResAction(reply);
}

}  // namespace wm
