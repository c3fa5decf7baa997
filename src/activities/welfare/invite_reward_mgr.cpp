/*
 * Keeps the invite data that the server sends and works out from it which invite rewards are
 * within reach. Two separate messages fill it: the info sync brings the inviter, the code and the
 * rewards taken, the player info reply brings the invitees. The counts rest on the second alone,
 * so they are 0 until it arrives. A disconnect empties both parts.
 */
#include "activities/welfare/invite_reward_mgr.h"

#include "activities/welfare/invite_reward_config.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/invite_reward.pb.h"

namespace wm {

WM_GAME_MODULE(InviteRewardMgr);

void InviteRewardMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_INVITE_REWARD_INFO_SYNC, this, &InviteRewardMgr::OnInfoSync);
    net.RegMsgAction(MSG_INVITE_REWARD_GET_REWARD_RES, this, &InviteRewardMgr::OnGetRewardRes);
    net.RegMsgAction(MSG_INVITE_REWARD_PLAYER_INFO_RES, this, &InviteRewardMgr::OnPlayerInfoRes);
    net.RegMsgAction(MSG_INVITE_REWARD_BEINVITED_RES, this, &InviteRewardMgr::OnBeInvitedRes);
    // This subscription belongs to the login manager, so `UnRegMsgActions` does not cover it and
    // `Release` removes it separately.
    LoginMgr::Instance().OnDisConnecAction.Add(this, &InviteRewardMgr::OnDisConnecAction);
}

void InviteRewardMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

int InviteRewardMgr::GetInvitePlayerLargeLevel(std::uint64_t level) const {
    // The bound is inclusive: with level 30, invitees at 28, 30 and 41 give 2.
    return invitePlayerInfoList
        .FindAll([&](const Ref<MSG::MsgInvitePlayerInfo>& info) { return info->level >= level; })
        .Count();
}

int InviteRewardMgr::GetInvitePlayerLargePayDiamond(std::uint64_t diamonds) const {
    return invitePlayerInfoList
        .FindAll([&](const Ref<MSG::MsgInvitePlayerInfo>& info) { return info->payDiamond >= diamonds; })
        .Count();
}

int InviteRewardMgr::GetReachedNumber(const InviteRewardConfig& row) const {
    // There is no default case, so a number in the table that matches no kind falls through to the
    // return below.
    switch (row.Type) {
        case eInviteRewardType::eIRT_Number:
            return GetInvitePlayerNumber();
        case eInviteRewardType::eIRT_Level:
            return GetInvitePlayerLargeLevel(row.Param);
        case eInviteRewardType::eIRT_PayDiamond:
            return GetInvitePlayerLargePayDiamond(row.Param);
    }
    // Answering with the row's own need makes `IsCanGetRwd` true for an unknown kind.
    return static_cast<int>(row.PlayerNumber);
}

bool InviteRewardMgr::IsCanGetRwd(const Ref<InviteRewardConfig>& row) const {
    // A null row is refused first, as the count needs a row. A level row with `Param` 30 and
    // `PlayerNumber` 3 is out of reach with two invitees at 30 or more, since 2 >= 3 fails.
    // Whether the reward was already taken is not looked at here; `IsGetRwd` answers that.
    return row && static_cast<std::uint64_t>(GetReachedNumber(*row)) >= row->PlayerNumber;
}

void InviteRewardMgr::GetRewardReq(std::uint32_t rewardId) {
    MSG::MsgInviteRewardGetRewardReq request;
    request.cfgId = rewardId;
    NetMgr::Instance().SendMsg(MSG_INVITE_REWARD_GET_REWARD_REQ, request);
}

void InviteRewardMgr::BeInvitedReq(const std::string& code) {
    MSG::MsgInviteRewardBeInvitedReq request;
    request.inviteCode = code;
    NetMgr::Instance().SendMsg(MSG_INVITE_REWARD_BEINVITED_REQ, request);
}

void InviteRewardMgr::OnInfoSync(Ref<MSG::MsgInviteRewardInfoSync> sync) {
    beInviter = sync->beInviter;
    playerInvideCode = sync->playerInviteCode;
    getRwdIdList = sync->getRwdId;
    OnInfoUpdateAction();
}

void InviteRewardMgr::OnGetRewardRes(Ref<MSG::MsgInviteRewardGetRewardRes> reply) {
    OnGetRewardAction(reply->cfgId);
}

void InviteRewardMgr::OnPlayerInfoRes(Ref<MSG::MsgInviteRewardPlayerInfoRes> reply) {
    // Replaces the whole list before the event, so listeners that ask for counts get the new ones.
    invitePlayerInfoList = reply->playerInfos;
    OnInviterListAction();
}

void InviteRewardMgr::OnBeInvitedRes() {
    OnWriteInviterResAction();
}

// Without this, the last session's code, inviter and invitees would still be answered after a new
// login until fresh messages came. No event is raised, so listeners are not told of the reset.
void InviteRewardMgr::OnDisConnecAction() {
    beInviter = 0;
    playerInvideCode.clear();
    getRwdIdList.clear();
    invitePlayerInfoList.clear();
}

}  // namespace wm
