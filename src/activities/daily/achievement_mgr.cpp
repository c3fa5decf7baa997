/*
 * Stores the achievement state that the server pushes and passes it on through events. Init
 * registers one handler for each message, and Release removes them by owner. The sync handlers
 * store first and raise their event afterwards, so a listener that reads the getters sees the new
 * values. Requests and their replies leave the stored state alone; a claim shows up here only with
 * a sync.
 */
#include "activities/daily/achievement_mgr.h"

#include "activities/daily/achievement_config.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/achievement.pb.h"

namespace wm {

WM_GAME_MODULE(AchievementMgr);

namespace {

// Any other value, 0 among them, is not taken.
constexpr std::uint32_t kTaken = 1;

}  // namespace

void AchievementMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, this, &AchievementMgr::OnActionInfoSync);
    net.RegMsgAction(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, this, &AchievementMgr::OnRewardInfoSync);
    net.RegMsgAction(MSG_ACHIEVEMENT_GET_REWARD_RES, this, &AchievementMgr::OnGetRewardRes);
    net.RegMsgAction(MSG_ACHIEVEMENT_BOXRWD_SYNC, this, &AchievementMgr::OnBoxRwdInfoSync);
    net.RegMsgAction(MSG_ACHIEVEMENT_GETBOX_RES, this, &AchievementMgr::OnGetBoxResponse);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &AchievementMgr::OnDisConnecAction);
}

void AchievementMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

std::uint32_t AchievementMgr::GetAchieveTypeProgress(eAchievementType type) const {
    return achieveProgressDict.Get(type);
}

std::uint32_t AchievementMgr::GetAchievePoint() const {
    return boxRwdInfo ? boxRwdInfo->achievePoint : 0;
}

// Before the first push there is no message to look in, so a chest reads as unclaimed.
bool AchievementMgr::IsGetBoxRwd(std::uint32_t boxId) const {
    return boxRwdInfo && boxRwdInfo->getBoxCfgId.Contains(boxId);
}

void AchievementMgr::GetAchieveRewardReq(std::uint32_t id) {
    MSG::AchievementGetRewardReq request;
    request.id = id;
    NetMgr::Instance().SendMsg(MSG_ACHIEVEMENT_GET_REWARD_REQ, request);
}

void AchievementMgr::GetAchieveBoxReq(std::uint32_t boxId) {
    MSG::MsgAchievementGetBoxReq request;
    request.getBoxCfgId = boxId;
    NetMgr::Instance().SendMsg(MSG_ACHIEVEMENT_GETBOX_REQ, request);
}

void AchievementMgr::OnActionInfoSync(Ref<MSG::AchievementActionInfoSync> sync) {
    // Merges into the map: kinds that the push does not name keep their earlier progress.
    for (const Ref<MSG::AchievementActionInfo>& info : sync->actionInfos) {
        achieveProgressDict.Set(static_cast<eAchievementType>(info->action), info->progress);
    }
    OnAchieveUpdateAction();
}

void AchievementMgr::OnRewardInfoSync(Ref<MSG::AchievementRewardInfoSync> sync) {
    for (const Ref<MSG::AchievementRewardInfo>& info : sync->rewardInfos) {
        achieveRwdDict.Set(info->id, info->isGetReward == kTaken);
    }
    OnAchieveUpdateAction();
}

void AchievementMgr::OnGetRewardRes(Ref<MSG::AchievementGetRewardRes> reply) {
    OnGetRewardResAction(reply->id);
}

void AchievementMgr::OnBoxRwdInfoSync(Ref<MSG::MsgAchievementBoxRwdSync> sync) {
    // Replaces the whole message instead of merging, so a chest that the newest push leaves out
    // reads as unclaimed again.
    boxRwdInfo = sync;
    OnBoxRwdSync(sync);
}

void AchievementMgr::OnGetBoxResponse(Ref<MSG::MsgAchievementGetBoxRes> reply) {
    OnGetBoxRes(reply);
}

void AchievementMgr::OnDisConnecAction() {
    // The syncs only merge, so without this, entries from the lost connection would linger beside
    // those of the next one.
    achieveProgressDict.clear();
    achieveRwdDict.clear();
}

}  // namespace wm
