/*
 * Tracks which accumulated-charge rewards are collected and asks the server for new ones. A
 * request changes nothing locally: the reply is handed to listeners as it came, and IsGetReward
 * changes only when an info sync replaces the list.
 */
#include "activities/charge/charge_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/charge.pb.h"

namespace wm {

WM_GAME_MODULE(ChargeRewardMgr);

void ChargeRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CHARGE_REWARD_INFO_SYNC, this, &ChargeRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_CHARGE_REWARD_GETREWARD_RES, this, &ChargeRewardMgr::OnRewardRes);
}

void ChargeRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void ChargeRewardMgr::GetRewardReq(std::uint32_t rewardId) {
    MSG::MsgChargeRewardGetRewardReq request;
    request.cfgId = rewardId;
    NetMgr::Instance().SendMsg(MSG_CHARGE_REWARD_GETREWARD_REQ, request);
}

void ChargeRewardMgr::OnInfoSync(Ref<MSG::MsgChargeRewardInfoSync> sync) {
    getRwdIdList = sync->getRwdId;
    // Raised after the list is replaced, so listeners can call IsGetReward at once.
    OnInfoUpdateAction();
}

void ChargeRewardMgr::OnRewardRes(Ref<MSG::MsgChargeRewardGetRewardRes> reply) {
    OnRewardResAction(reply);
}

}  // namespace wm
