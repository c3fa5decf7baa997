/*
 * Keeps the player's VIP state as last synced by the server and passes changes and box rewards on
 * to listeners.
 */
#include "activities/vip/vip_mgr.h"

#include "activities/vip/vip_config.h"
#include "net/net_mgr.h"
#include "protocol/activity/vip.pb.h"

namespace wm {

WM_GAME_MODULE(VipMgr);

void VipMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_VIP_INFO_SYNC, this, &VipMgr::OnVipInfoSync);
    NetMgr::Instance().RegMsgAction(MSG_VIP_GETBOXRWD_RES, this, &VipMgr::OnGetBoxRwdRes);
}

void VipMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

Ref<VipConfig> VipMgr::GetCurVipCfg() const {
    const Ref<VipConfig> row = VipConfigMgr::Instance().GetConfig(vipType);
    // A level without a row of its own gets the allowances of the table's first row.
    return row ? row : VipConfigMgr::Instance().GetFirstConfig();
}

void VipMgr::OnVipInfoSync(Ref<MSG::MsgVipInfoSync> sync) {
    vipType = sync->vipType;
    totalPayNumber = sync->totalPayNumber;
    getVipBoxRwdList = sync->getVipBoxRwd;
    // Called last, so that listeners read the new values.
    OnVipChangeAction();
}

void VipMgr::OnGetBoxRwdRes(Ref<MSG::MsgVipGetBoxRwdRes> reply) {
    OnGetBoxRwdAction(reply->vipType);
}

}  // namespace wm
