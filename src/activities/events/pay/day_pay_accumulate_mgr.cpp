/*
 * Caches what the server pushes about the day's payments and passes reward requests and replies
 * between the network and listeners. OnSync overwrites both cached fields, while OnRes only
 * forwards the reward id.
 */
#include "activities/events/pay/day_pay_accumulate_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_GAME_MODULE(DayPayAccumulateMgr);

void DayPayAccumulateMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAYPAYACCMULATE_SYNC, this, &DayPayAccumulateMgr::OnSync);
    net.RegMsgAction(MSG_DAYPAYACCMULATE_RES, this, &DayPayAccumulateMgr::OnRes);
}

void DayPayAccumulateMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void DayPayAccumulateMgr::GetRwdReq(std::uint32_t rwdId) {
    MSG::MsgDayPayAccmulateReq request;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_DAYPAYACCMULATE_REQ, request);
}

void DayPayAccumulateMgr::OnSync(Ref<MSG::MsgDayPayAccmulateSync> sync) {
    // Both fields are set before the event, which carries no data, so listeners that call the
    // getters see the new values.
    chargeNumber = sync->todayPayNumber;
    getRwdIdList = sync->getRwdId;
    OnInfoUpdateAction();
}

void DayPayAccumulateMgr::OnRes(Ref<MSG::MsgDayPayAccmulateRes> reply) {
    OnGetRwdAction(reply->rwdId);
}

}  // namespace wm
