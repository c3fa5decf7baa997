/*
 * Mirrors the server's word on the growth fund: a sync replaces the stored state and then tells
 * the listeners, while a claim is sent out and its reply only passes the step id on.
 */
#include "activities/welfare/growth_fund_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/growth_fund.pb.h"

namespace wm {

WM_GAME_MODULE(GrowthFundMgr);

void GrowthFundMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_GROWTHFUND_SYNC, this, &GrowthFundMgr::OnFundSync);
    net.RegMsgAction(MSG_GROWTHFUND_GETRWD_RES, this, &GrowthFundMgr::OnGetRwdRes);
}

void GrowthFundMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void GrowthFundMgr::GetGrowthFundRewardReq(std::uint32_t stepId) {
    MSG::MsgGrowthFundGetRwdReq request;
    request.rwdId = stepId;
    NetMgr::Instance().SendMsg(MSG_GROWTHFUND_GETRWD_REQ, request);
}

void GrowthFundMgr::OnFundSync(Ref<MSG::MsgGrowthFundSync> sync) {
    isBuyed = sync->isBuyed;
    getRwdIdList = sync->getRwdId;
    OnInfoUpdateAction();
}

void GrowthFundMgr::OnGetRwdRes(Ref<MSG::MsgGrowthFundGetRwdRes> reply) {
    // The reply leaves `getRwdIdList` alone, so `IsGetRwdId` changes only with a sync.
    OnGetRwdAction(reply->rwdId);
}

}  // namespace wm
