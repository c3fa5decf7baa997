/*
 * Loads the rows of daily spending rewards and mirrors the server's account of today's spending
 * and claims.
 */
#include "activities/events/pay/daily_diamond_rwd_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/diamond_reward.pb.h"

namespace wm {

WM_CONFIG_TABLE(DailyDiamondRewardConfigMgr);
WM_GAME_MODULE(DailyDiamondRwdMgr);

void DailyDiamondRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, DayCostDiamond);
    // The rewards come from columns of this same row.
    rwdCfgMgr.Load(*this);
}

void DailyDiamondRwdMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILYDIAMOND_REWARD_INFO_SYNC, this, &DailyDiamondRwdMgr::OnInfoSync);
    net.RegMsgAction(MSG_DAILYDIAMOND_REWARD_GET_RWD_RES, this, &DailyDiamondRwdMgr::OnGetRwdRes);
}

void DailyDiamondRwdMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void DailyDiamondRwdMgr::OnInfoSync(Ref<MSG::MsgDailyDiamondRewardInfoSync> sync) {
    // Both values are replaced before the event, so listeners never see a new total beside an old
    // claim list.
    costDiamond = sync->costDiamond;
    getRwdIdList = sync->getRwdCfgId;
    OnInfoUpdateAction();
}

// A reply only announces the claim; IsGetRwd changes with the next sync.
void DailyDiamondRwdMgr::OnGetRwdRes(Ref<MSG::MsgDailyDiamondRewardGetRwdRes> reply) {
    OnGetRewardAction(reply->rwdCfgId);
}

}  // namespace wm
