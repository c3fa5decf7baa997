/*
 * Keeps the server's list of gifts bought today and announces changes and grants through separate
 * events.
 */
#include "activities/events/pay/daily_gift_reward_mgr.h"

#include "net/net_mgr.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/pay_reward.pb.h"

namespace wm {

WM_GAME_MODULE(DailyGiftRewardMgr);

void DailyGiftRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_DAILYGIFTREWARD_INFO_SYNC, this, &DailyGiftRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_CHARGE_DAILYGIFT_INFO_SYNC, this, &DailyGiftRewardMgr::OnGiftGranted);
}

void DailyGiftRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void DailyGiftRewardMgr::OnInfoSync(Ref<MSG::MsgDailyGiftRewardInfoSync> sync) {
    // The sync replaces the whole list, so an empty one clears the day's purchases.
    rwdIdList = sync->rwdId;
    OnInfoUpdateAction();
}

// A grant leaves the list as it is; IsHaveGetRwd follows the info sync alone.
void DailyGiftRewardMgr::OnGiftGranted(Ref<MSG::MsgChargeDailyGiftInfoSync> sync) {
    OnChargeDailyGiftInfoResAction(sync->dailyGiftId);
}

}  // namespace wm
