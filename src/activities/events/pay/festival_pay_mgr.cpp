/*
 * Holds the festival's reward entries in a map of maps, by reward type and then by reward id.
 * Server pushes merge into it and a disconnect empties it. Replies to reward requests are only
 * passed on to listeners. The sprite names and the welfare check do not use this map but read the
 * activity data in ActivityInfoMgr.
 */
#include "activities/events/pay/festival_pay_mgr.h"

#include <algorithm>

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/festival_pay.pb.h"

namespace wm {
namespace {

constexpr auto kNewFestival = static_cast<std::uint32_t>(eActivityType::eATYT_NewFestival);
constexpr std::uint32_t kFreePointGroup = 1;
constexpr std::uint32_t kPaidPointGroup = 2;

// A missing text and an empty one both give the fallback: with no text for type 2, the paid sprite
// is "FestivalPointRMB".
std::string SpriteOf(std::uint32_t rwdType, const char* fallback) {
    const std::optional<std::string> named = ActivityInfoMgr::Instance().GetMsgAtyDesc(kNewFestival, rwdType);
    return named && !named->empty() ? *named : fallback;
}

}  // namespace

WM_GAME_MODULE(FestivalPayMgr);

void FestivalPayMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &FestivalPayMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, this, &FestivalPayMgr::OnInfoSync);
    net.RegMsgAction(MSG_FESTIVALPAY_GETRWD_RES, this, &FestivalPayMgr::OnGetRwdRes);
}

void FestivalPayMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

// The pointer leads into festivalPayItemDict, which a disconnect clears, so look it up again
// instead of keeping it.
const FestivalPayMgr::Rewards* FestivalPayMgr::GetRwdFestivalPayTypeRwdInfo(std::uint32_t rwdType) const {
    return festivalPayItemDict.Find(rwdType);
}

Ref<MSG::MsgFestivalPayInfoItem> FestivalPayMgr::GetRwdFestivalPayInfoItem(std::uint32_t rwdType,
                                                                           std::uint32_t rwdId) const {
    const Rewards* rewards = GetRwdFestivalPayTypeRwdInfo(rwdType);
    return rewards ? rewards->Get(rwdId) : nullptr;
}

void FestivalPayMgr::GetRwdReq(std::uint32_t rwdType, std::uint32_t rwdId) {
    MSG::MsgFestivalPayGetRwdReq request;
    request.rwdType = rwdType;
    request.rwdId = rwdId;
    NetMgr::Instance().SendMsg(MSG_FESTIVALPAY_GETRWD_REQ, request);
}

std::string FestivalPayMgr::GetFestivalPayRMBSprite() {
    return SpriteOf(kPaidPointGroup, "FestivalPointRMB");
}

std::string FestivalPayMgr::GetFestivalPayFreeSprite() {
    return SpriteOf(kFreePointGroup, "FestivalPointFree");
}

bool FestivalPayMgr::IsInWelfareAty(eFestivalWelfareType type) {
    const auto entries = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kNewFestival, kFreePointGroup);
    return std::ranges::any_of(entries, [type](const Ref<MSG::MsgActivityRewardItem>& entry) {
        // The condition is a float, so the enum is cast before comparing; its small whole values
        // are exact, and eFWT_Forest matches 5.0.
        return entry->condition1 == static_cast<float>(type);
    });
}

void FestivalPayMgr::OnDisConnecAction() {
    // OnInfoSync never removes entries, so without this those of the old session would stay among
    // the new ones.
    festivalPayItemDict.clear();
}

void FestivalPayMgr::OnInfoSync(Ref<MSG::MsgFestivalPayRewardTypeInfoRes> sync) {
    for (const Ref<MSG::MsgFestivalPayInfoItem>& item : sync->festivalPayItems) {
        // With ids 1 and 2 held, a push of 2 and 3 leaves 1, the new 2, and 3. A push without
        // items adds no entry for its type, yet the event below still fires.
        festivalPayItemDict[sync->rewardType].Set(item->rwdId, item);
    }
    OnInfoUpdateAction();
}

void FestivalPayMgr::OnGetRwdRes(Ref<MSG::MsgFestivalPayGetRwdRes> reply) {
    OnGetRwdResAction(reply);
}

}  // namespace wm
