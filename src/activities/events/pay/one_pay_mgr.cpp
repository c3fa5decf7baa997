/*
 * Keeps the server's list of single payment rewards by reward id and loads the table of their
 * items. Each sync replaces the whole list, and replies to reward requests go straight to
 * listeners.
 */
#include "activities/events/pay/one_pay_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_CONFIG_TABLE(DailyOnePayConfigMgr);
WM_GAME_MODULE(OnePayMgr);

void DailyOnePayConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, ItemId, ItemNumber);
}

void OnePayMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ONEPAY_INFO_SYNC, this, &OnePayMgr::OnInfoSync);
    net.RegMsgAction(MSG_ONEPAY_GETRWD_RES, this, &OnePayMgr::OnGetRwdRes);
}

void OnePayMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

Ref<MSG::MsgOnePayInfoItem> OnePayMgr::GetRwdFestivalPayInfoItem(std::uint32_t rwdId) const {
    return onePayItemDict.Get(rwdId);
}

void OnePayMgr::GetRwdReq(std::uint32_t rwdId) {
    MSG::MsgOnePayGetRwdReq request;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_ONEPAY_GETRWD_REQ, request);
}

void OnePayMgr::OnInfoSync(Ref<MSG::MsgOnePayInfoSync> sync) {
    // A sync is the full list: with ids 1 and 2 held, a sync of 2 and 3 leaves only 2 and 3.
    onePayItemDict.clear();
    for (const Ref<MSG::MsgOnePayInfoItem>& item : sync->onePayItems) {
        onePayItemDict.Set(item->rwdId, item);
    }
    OnInfoUpdateAction();
}

void OnePayMgr::OnGetRwdRes(Ref<MSG::MsgOnePayGetRwdRes> reply) {
    // Listeners get the id and number from the reply itself; the stored item stays as it was until
    // the next sync.
    OnGetRwdResAction(reply->rwdId, reply->getNumber);
}

}  // namespace wm
