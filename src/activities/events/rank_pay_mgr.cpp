/*
 * Requests the pay rank list and pet exchanges, and keeps the latest message of each kind for the
 * getters. Rank list requests are limited by time, while exchanges only need at least one pet.
 * Handlers store the message first and then fire an event without data, so listeners read the new
 * record through the getters.
 */
#include "activities/events/rank_pay_mgr.h"

#include "engine/base/clock.h"
#include "net/net_mgr.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/pets/pet_pos.pb.h"

namespace wm {

WM_GAME_MODULE(RankPayMgr);

void RankPayMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_RANK_PAY_BASEINFO_SYNC, this, &RankPayMgr::OnBaseInfoSync);
    net.RegMsgAction(MSG_RANK_PAY_INFO_RES, this, &RankPayMgr::OnRankPayInfoRes);
    net.RegMsgAction(MSG_RANK_PAY_EXCHANGE_RES, this, &RankPayMgr::OnRankPayExchangeRes);
}

void RankPayMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

bool RankPayMgr::ReqRankPayInfo() {
    const auto now = static_cast<float>(Time::Now());
    // After a request at 100, one at 160 is refused because 60 is not more than 60, and one at 161
    // goes out. The start value of -1000 lets the first through: at 5 the gap is 1005.
    if (now - rankPayInfoReqTime <= REQ_RANK_INFO_INVERVAL_SECONDS) {
        return false;
    }
    rankPayInfoReqTime = now;
    NetMgr::Instance().SendMsg(MSG_RANK_PAY_INFO_REQ, MSG::MsgRankPayInfoReq());
    return true;
}

void RankPayMgr::ReqRankPayExchange(const List<Ref<MSG::MsgPetPosInfo>>& pets) {
    if (pets.empty()) {
        return;
    }
    MSG::MsgRankPayExchangeReq request;
    request.petPosInfo = pets;
    NetMgr::Instance().SendMsg(MSG_RANK_PAY_EXCHANGE_REQ, request);
}

void RankPayMgr::OnBaseInfoSync(Ref<MSG::MsgRankPayBaseInfoSync> sync) {
    baseInfoSync = sync;
    OnInfoUpdateAction();
}

void RankPayMgr::OnRankPayInfoRes(Ref<MSG::MsgRankPayInfoRes> reply) {
    rankPayInfoRes = reply;
    OnRankPayInfoResAction();
}

void RankPayMgr::OnRankPayExchangeRes(Ref<MSG::MsgRankPayExchangeRes> reply) {
    rankPayExchangeRes = reply;
    OnRankPayExchangeResAction();
}

}  // namespace wm
