/*
 * Keeps the player's sign-in state and passes sign and chest requests to the server. Only the sync
 * message changes the stored state; the two replies are handed on to listeners as they come, so a
 * reply alone does not raise the count.
 */
#include "activities/welfare/daily_sign_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/daily_sign.pb.h"

namespace wm {

WM_GAME_MODULE(DailySignMgr);

void DailySignMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILY_SIGN_INFO_SYNC, this, &DailySignMgr::OnSignSync);
    net.RegMsgAction(MSG_DAILY_SIGN_SIGN_RES, this, &DailySignMgr::OnSignRes);
    net.RegMsgAction(MSG_DAILY_SIGN_GETBOX_RES, this, &DailySignMgr::OnGetBoxReply);
}

void DailySignMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void DailySignMgr::SignReq() {
    NetMgr::Instance().SendMsg(MSG_DAILY_SIGN_SIGN_REQ, MSG::MsgDailySignSignReq());
}

void DailySignMgr::GetBoxReq(std::uint32_t boxId) {
    MSG::MsgDailySignGetBoxReq request;
    request.cfgId = boxId;
    NetMgr::Instance().SendMsg(MSG_DAILY_SIGN_GETBOX_REQ, request);
}

void DailySignMgr::OnSignSync(Ref<MSG::MsgDailySignSync> sync) {
    totalSign = sync->totalSign;
    isTodaySign = sync->isTodaySign;
    // The message counts months from 0 and GetMonth from 1, so 0 becomes 1 and 11 becomes 12.
    curMonth = sync->month + 1;
    getBoxCfgIds = sync->getBoxCfgId;
    // Raised last, so that listeners read the new values through the getters.
    OnInfoUpdateAction();
}

void DailySignMgr::OnSignRes(Ref<MSG::MsgDailySignSignRes> reply) {
    OnSignResAction(reply);
}

void DailySignMgr::OnGetBoxReply(Ref<MSG::MsgDailySignGetBoxRes> reply) {
    OnGetBoxRes(reply);
}

}  // namespace wm
