/*
 * Receives the partner offer's two server messages and passes them on as events.
 */
#include "activities/events/partner/tolvek_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_GAME_MODULE(TolvekRewardMgr);

void TolvekRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CHARGE_TOLVEKREWARD_INFO_SYNC, this, &TolvekRewardMgr::onChargeTolvekRewordAction);
    net.RegMsgAction(MSG_TOLVEK_REWARD_INFO_SYNC, this, &TolvekRewardMgr::onInfoSync);
}

void TolvekRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void TolvekRewardMgr::onInfoSync(Ref<MSG::MsgTolvekRewardInfoSync> sync) {
    // Stored before the event fires, because listeners read it back through IsTodayBuyed.
    isTodayBuyed = sync->isTodayBuyed;
    OnInfoUpdateAction();
}

// The message's arrival is the whole signal; its content is not read.
void TolvekRewardMgr::onChargeTolvekRewordAction(Ref<MSG::MsgChargeTolvekRewardInfoSync>) {
    OnChargeTolvekRewordAction();
}

}  // namespace wm
