/*
 * Passes messages about chosen rewards between the server and listeners: GetRewardReq sends the
 * picked index, and the two handlers turn incoming messages into events. No choice is stored here,
 * so a listener has to subscribe before the sync arrives to learn of it.
 */
#include "items/rewards/choose/choose_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/choose_reward.pb.h"

namespace wm {

WM_GAME_MODULE(ChooseRewardMgr);

void ChooseRewardMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_CHOOSE_REWARD_INFO_SYNC, this, &ChooseRewardMgr::onInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_CHOOSE_REWARD_GETRWD_RES, this, &ChooseRewardMgr::onGetRewardRes);
}

void ChooseRewardMgr::Release() {
    // One call drops both handlers, since they were registered under the same owner.
    NetMgr::Instance().UnRegMsgActions(this);
}

void ChooseRewardMgr::GetRewardReq(std::uint32_t index) const {
    MSG::MsgChooseRewardGetRwdReq request;
    request.index = index;
    NetMgr::Instance().SendMsg(MSG_CHOOSE_REWARD_GETRWD_REQ, request);
}

void ChooseRewardMgr::onInfoSync(Ref<MSG::MsgChooseRewardInfoSync> sync) {
    OnChooseRewardResAction(sync);
}

void ChooseRewardMgr::onGetRewardRes(Ref<MSG::MsgChooseRewardGetRwdRes> reply) {
    // Only the two numbers go out, unlike the sync, which is passed on whole.
    OnGetChooseRewardAction(reply->index, reply->chooseRwdId);
}

}  // namespace wm
