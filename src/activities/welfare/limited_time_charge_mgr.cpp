/*
 * Loads the rows of the limited-time charge event and keeps the player's progress in it. A sync
 * overwrites the charged amount and the claimed row ids together, while a claim reply only
 * forwards its row id.
 */
#include "activities/welfare/limited_time_charge_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_CONFIG_TABLE(LimitedTimeChargeConfigMgr);
WM_GAME_MODULE(LimitedTimeChargeMgr);

void LimitedTimeChargeConfig::LoadByLine() {
    WM_READ_COLUMNS(Id, ChargeNumber, PetId);
}

void LimitedTimeChargeMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LIMITEDTIME_CHARGE_INFO_SYNC, this, &LimitedTimeChargeMgr::OnInfoSync);
    net.RegMsgAction(MSG_LIMITEDTIME_CHARGE_GET_RWD_RES, this, &LimitedTimeChargeMgr::OnGetRwdRes);
}

void LimitedTimeChargeMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LimitedTimeChargeMgr::OnInfoSync(Ref<MSG::MsgLimitedTimeChargeInfoSync> sync) {
    chargeNumber = static_cast<float>(sync->chargeNumber);
    getRwdIdList = sync->getRwdCfgId;
    // Raised last, so that a listener reading the amount and the claimed rows sees both from the
    // same sync.
    OnInfoUpdateAction();
}

void LimitedTimeChargeMgr::OnGetRwdRes(Ref<MSG::MsgLimitedTimeChargeGetRwdRes> reply) {
    OnGetRewardAction(reply->rwdCfgId);
}

}  // namespace wm
