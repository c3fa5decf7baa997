#include "activities/events/pay/daily_pay_reward_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_GAME_MODULE(DailyPayRewardMgr);

void DailyPayRewardMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &DailyPayRewardMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILYPAYREWARD_INFO_SYNC, this, &DailyPayRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_DAILYPAYREWARD_GETREWARD_RES, this, &DailyPayRewardMgr::OnGetRewardRes);
}

void DailyPayRewardMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void DailyPayRewardMgr::GetRewardReq(std::uint32_t rwdId) {
    MSG::MsgDailyPayRewardGetRewardReq request;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_DAILYPAYREWARD_GETREWARD_REQ, request);
}

// The next role must not see this one's boxes.
void DailyPayRewardMgr::OnDisConnecAction() {
    todayPay = 0;
    totalPayCnt = 0;
    getRwdIdList.clear();
    OnInfoUpdateAction();
}

void DailyPayRewardMgr::OnInfoSync(Ref<MSG::MsgDailyPayRewardInfoSync> sync) {
    getRwdIdList = sync->getRwdId;
    todayPay = sync->isTodayPay;
    totalPayCnt = sync->totalPayCnt;
    OnInfoUpdateAction();
}

void DailyPayRewardMgr::OnGetRewardRes(Ref<MSG::MsgDailyPayRewardGetRewardRes> reply) {
    onGetDailyPayRewardAction(reply->rwdId);
}

}  // namespace wm
