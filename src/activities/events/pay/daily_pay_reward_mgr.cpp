/*
 * Mirrors the server's state of the pay event, sends claim requests and announces the replies.
 */
#include "activities/events/pay/daily_pay_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_GAME_MODULE(DailyPayRewardMgr);

void DailyPayRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILYPAYREWARD_INFO_SYNC, this, &DailyPayRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_DAILYPAYREWARD_GETREWARD_RES, this, &DailyPayRewardMgr::OnGetRewardRes);
}

void DailyPayRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

// Nothing is checked or marked here, so a caller decides from the synced state whether a box can
// be claimed.
void DailyPayRewardMgr::GetRewardReq(std::uint32_t rwdId) {
    MSG::MsgDailyPayRewardGetRewardReq request;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_DAILYPAYREWARD_GETREWARD_REQ, request);
}

void DailyPayRewardMgr::OnInfoSync(Ref<MSG::MsgDailyPayRewardInfoSync> sync) {
    // The three fields change together before the event, since listeners read them through the
    // getters.
    getRwdIdList = sync->getRwdId;
    todayPay = sync->isTodayPay;
    totalPayCnt = sync->totalPayCnt;
    OnInfoUpdateAction();
}

// Passes on the claimed id; the taken list waits for a sync.
void DailyPayRewardMgr::OnGetRewardRes(Ref<MSG::MsgDailyPayRewardGetRewardRes> reply) {
    onGetDailyPayRewardAction(reply->rwdId);
}

}  // namespace wm
