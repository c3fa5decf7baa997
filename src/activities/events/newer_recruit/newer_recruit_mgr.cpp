/*
 * Keeps the server's last word on the role's day and on purchase counts, and picks that day's
 * offers out of the activity's entries. A sync replaces the whole state and then raises
 * OnInfoUpdateAction. A buy reply changes no count and only raises OnGetRwdAction; new counts
 * arrive with a sync.
 */
#include "activities/events/newer_recruit/newer_recruit_mgr.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/newer_recruit.pb.h"

namespace wm {
namespace {

constexpr std::uint32_t kShopRwdType = 0;

}  // namespace

WM_GAME_MODULE(NewerRecruitMgr);

void NewerRecruitMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_NEWERRECRUIT_INFO_SYNC, this, &NewerRecruitMgr::OnInfoSync);
    net.RegMsgAction(MSG_NEWERRECRUIT_BUY_RES, this, &NewerRecruitMgr::OnBuyRes);
}

void NewerRecruitMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t NewerRecruitMgr::GetBuyCnt(std::uint32_t rwdId) const {
    const Ref<MSG::MsgNewerRecruitRwdInfo> info = rwdInfoDict.Get(rwdId);
    return info ? info->todayBuyCnt : 0;
}

List<Ref<MSG::MsgActivityRewardItem>> NewerRecruitMgr::GetTodayRwdItemList() const {
    const auto type = static_cast<std::uint32_t>(eActivityType::eATYT_NewerRecruit);
    List<Ref<MSG::MsgActivityRewardItem>> today;
    for (const Ref<MSG::MsgActivityRewardItem>& entry :
         ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(type, kShopRwdType)) {
        // An offer's condition1 is the day it belongs to: on day 2 only entries with 2.0 are kept.
        // Before the first sync the day is 0.
        if (entry->condition1 == static_cast<float>(createRoleDayNumber)) {
            today.push_back(entry);
        }
    }
    return today;
}

void NewerRecruitMgr::BuyShopItemReq(std::uint32_t rwdId) {
    MSG::MsgNewerRecruitBuyReq request;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_NEWERRECRUIT_BUY_REQ, request);
}

void NewerRecruitMgr::OnInfoSync(Ref<MSG::MsgNewerRecruitInfoSync> sync) {
    createRoleDayNumber = sync->createRoleDayNumber;
    // Cleared first, so that an offer missing from this sync falls back to 0 purchases.
    rwdInfoDict.clear();
    for (const Ref<MSG::MsgNewerRecruitRwdInfo>& info : sync->buyRwdInfo) {
        rwdInfoDict.Set(info->rwdId, info);
    }
    // Raised last, because listeners read the new day and counts at once.
    OnInfoUpdateAction();
}

void NewerRecruitMgr::OnBuyRes(Ref<MSG::MsgNewerRecruitBuyRes> reply) {
    OnGetRwdAction(reply->rwdId);
}

}  // namespace wm
