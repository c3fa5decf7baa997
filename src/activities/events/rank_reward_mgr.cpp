/*
 * Tracks two rankings, pets caught and arena points, with the player's own counts, claimed rewards
 * and last fetched rank lists. The base sync sets the counts and replaces both claim lists, and
 * each reward reply then adds its id to the matching list. Rank lists are fetched on request, with
 * a separate time limit for each. A disconnect drops the claims, the rank lists and the time
 * limits.
 */
#include "activities/events/rank_reward_mgr.h"

#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena_rank_reward.pb.h"

namespace wm {
namespace {

float FrameTime() {
    return static_cast<float>(Time::Now());
}

/// Appends a claim the list does not hold yet; a repeated reply claims nothing new.
void AddClaim(List<std::uint32_t>& claimed, std::uint32_t rewardId) {
    if (!claimed.Contains(rewardId)) {
        claimed.push_back(rewardId);
    }
}

/// Sends the request when the last one lies more than a minute back.
template <class Request>
bool AskAtMostEveryMinute(float& lastTime, MsgTypes type) {
    // Exactly 60 seconds is still too soon: after a request at 100, 160 is refused and 161 passes.
    if (FrameTime() - lastTime <= RankRewardMgr::REQ_RANK_INFO_INVERVAL_SECONDS) {
        return false;
    }
    NetMgr::Instance().SendMsg(type, Request());
    // Set only when a request went out, so refused calls do not lengthen the wait.
    lastTime = FrameTime();
    return true;
}

}  // namespace

WM_GAME_MODULE(RankRewardMgr);

void RankRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_RANK_BASEINFO_SYNC, this, &RankRewardMgr::OnBaseInfoSync);
    net.RegMsgAction(MSG_RANK_CATCHPET_INFO_RES, this, &RankRewardMgr::OnCatchPetInfoRes);
    net.RegMsgAction(MSG_RANK_CATCHPET_GETREWARD_RES, this, &RankRewardMgr::OnGetCatchPetRwdRes);
    net.RegMsgAction(MSG_RANK_ARENA_INFO_RES, this, &RankRewardMgr::OnArenaInfoRes);
    net.RegMsgAction(MSG_RANK_ARENA_GETREWARD_RES, this, &RankRewardMgr::OnGetArenaRwdRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &RankRewardMgr::OnDisConnecAction);
}

void RankRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.Remove(this, &RankRewardMgr::OnDisConnecAction);
}

bool RankRewardMgr::CatchPetInfoReq() {
    return AskAtMostEveryMinute<MSG::MsgRankCatchPetInfoReq>(catchPetInfoReqTime, MSG_RANK_CATCHPET_INFO_REQ);
}

bool RankRewardMgr::ArenaInfoReq() {
    return AskAtMostEveryMinute<MSG::MsgRankArenaInfoReq>(arenaInfoReqTime, MSG_RANK_ARENA_INFO_REQ);
}

void RankRewardMgr::OnBaseInfoSync(Ref<MSG::MsgRankBaseInfoSync> sync) {
    catchPetNumber = sync->catchNumber;
    maxArenaPoint = sync->maxArenaPoint;
    // Both lists are replaced, not merged, so claims added from replies last only if the server
    // lists them too.
    catchPetRwdIdList = sync->catchPetRwdIdList;
    arenaRwdIdList = sync->arenaRwdIdList;
    OnBaseInfoAction();
}

void RankRewardMgr::OnCatchPetInfoRes(Ref<MSG::MsgRankCatchPetInfoRes> reply) {
    rankCatchPetInfoRes = reply;
    OnCatchPetInfoAction();
}

void RankRewardMgr::OnArenaInfoRes(Ref<MSG::MsgRankArenaInfoRes> reply) {
    rankArenaInfoRes = reply;
    OnArenaInfoAction();
}

void RankRewardMgr::OnGetCatchPetRwdRes(Ref<MSG::MsgRankCatchPetGetRewardRes> reply) {
    // The claim is recorded before the event, so a listener that checks the list already finds
    // this reward in it.
    AddClaim(catchPetRwdIdList, reply->rwdId);
    OnGetCatchRwdAction(reply->rwdId);
}

void RankRewardMgr::OnGetArenaRwdRes(Ref<MSG::MsgRankArenaGetRewardRes> reply) {
    AddClaim(arenaRwdIdList, reply->rwdId);
    OnArenaRwdAction(reply->rwdId);
}

// The counts stay until the next base sync.
void RankRewardMgr::OnDisConnecAction() {
    catchPetRwdIdList.clear();
    arenaRwdIdList.clear();
    rankCatchPetInfoRes = nullptr;
    rankArenaInfoRes = nullptr;
    // The rank lists were just dropped, so the wait counted from the old session's requests is
    // dropped with them.
    catchPetInfoReqTime = kNeverAsked;
    arenaInfoReqTime = kNeverAsked;
}

}  // namespace wm
