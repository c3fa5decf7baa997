#include "activities/welfare/accumulate_login_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/progress_reward.pb.h"

namespace wm {

WM_GAME_MODULE(AccumulateLoginMgr);

void AccumulateLoginMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ACCUMULATE_LOGIN_SYNC, this, &AccumulateLoginMgr::OnLoginSync);
    net.RegMsgAction(MSG_ACCUMULATE_LOGIN_REWARD_RES, this, &AccumulateLoginMgr::OnRewardRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &AccumulateLoginMgr::OnDisConnecAction);
}

void AccumulateLoginMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void AccumulateLoginMgr::GetRewardReq(std::uint32_t rewardId) {
    MSG::MsgAccumulateLoginRewardReq request;
    request.cfgId = rewardId;
    NetMgr::Instance().SendMsg(MSG_ACCUMULATE_LOGIN_REWARD_REQ, request);
}

void AccumulateLoginMgr::OnLoginSync(Ref<MSG::MsgAccumulateLoginSync> sync) {
    loginCnt = sync->loginCnt;
    getRwdIdList = sync->getRwdId;
    OnInfoUpdateAction();
}

void AccumulateLoginMgr::OnRewardRes(Ref<MSG::MsgAccumulateLoginRewardRes> reply) {
    OnRewardResAction(reply);
}

void AccumulateLoginMgr::OnDisConnecAction() {
    loginCnt = 0;
    getRwdIdList.clear();
}

}  // namespace wm
