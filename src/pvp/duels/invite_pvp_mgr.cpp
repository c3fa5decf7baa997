/*
 * Keeps two tables of open duel invitations keyed by pvpId: startIdDict for those this player
 * sent, msgInviteDict for those received. Sending a request changes neither table; only a server
 * message or a disconnect does. Each message handler updates its table first and then raises the
 * matching event, so a listener that queries the manager sees the new state.
 */
#include "pvp/duels/invite_pvp_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/battle/invite_pvp.pb.h"

namespace wm {

WM_GAME_MODULE(InvitePvpMgr);

void InvitePvpMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_INVITEPVP_INVITE_RES, this, &InvitePvpMgr::onInviteRes);
    net.RegMsgAction(MSG_INVITEPVP_INVITE_NOTIFY, this, &InvitePvpMgr::onInviteNotify);
    net.RegMsgAction(MSG_INVITEPVP_CANCEL_RES, this, &InvitePvpMgr::onCancelRes);
    net.RegMsgAction(MSG_INVITEPVP_CANCEL_SYNC, this, &InvitePvpMgr::onCancelSync);
    net.RegMsgAction(MSG_INVITEPVP_ACCEPT_RES, this, &InvitePvpMgr::onAcceptRes);
    net.RegMsgAction(MSG_INVITEPVP_REFUSE_NOTIFY, this, &InvitePvpMgr::onRefuseNotify);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &InvitePvpMgr::OnDisConnecAction);
}

void InvitePvpMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void InvitePvpMgr::InvitePlayer(std::uint64_t userId) {
    MSG::MsgInvitePvpInviteReq request;
    request.userId = userId;
    NetMgr::Instance().SendMsg(MSG_INVITEPVP_INVITE_REQ, request);
}

void InvitePvpMgr::CancelPvp(std::uint32_t pvpId) {
    // The entry is added by a successful invite reply and stays until the cancel reply or a
    // refusal, so an id the server has not confirmed sends nothing.
    if (!startIdDict.Contains(pvpId)) {
        return;
    }
    MSG::MsgInviteCancelReq request;
    request.pvpId = pvpId;
    NetMgr::Instance().SendMsg(MSG_INVITEPVP_CANCEL_REQ, request);
}

void InvitePvpMgr::AcceptPvp(std::uint32_t pvpId, bool refuse) {
    if (!msgInviteDict.Contains(pvpId)) {
        return;
    }
    MSG::MsgInvitePvpAcceptReq request;
    request.pvpId = pvpId;
    request.isRefused = refuse;
    NetMgr::Instance().SendMsg(MSG_INVITEPVP_ACCEPT_REQ, request);
}

void InvitePvpMgr::onInviteRes(Ref<MSG::MsgInvitePvpInviteRes> reply) {
    // A failed invitation is not recorded, but its reply still goes to the listeners, which need
    // the error code.
    if (reply->errorCode == 0) {
        startIdDict.Set(reply->pvpId, reply->userId);
    }
    OnInviteResAction(reply);
}

void InvitePvpMgr::onInviteNotify(Ref<MSG::MsgInvitePvpNotify> notice) {
    msgInviteDict.Set(notice->pvpId, notice);
    OnInviteNotifyAction(notice);
}

void InvitePvpMgr::onCancelRes(Ref<MSG::MsgInviteCancelRes> reply) {
    if (reply->errorCode == 0) {
        startIdDict.Remove(reply->pvpId);
    }
    OnCancelResAction(reply);
}

void InvitePvpMgr::onCancelSync(Ref<MSG::MsgInviteCancelSync> sync) {
    msgInviteDict.Remove(sync->pvpId);
    OnCancelSyncAction(sync);
}

void InvitePvpMgr::onAcceptRes(Ref<MSG::MsgInvitePvpAcceptRes> reply) {
    // After a failed answer the invitation stays in the table, so AcceptPvp still lets another
    // answer through.
    if (reply->errorCode == 0) {
        msgInviteDict.Remove(reply->pvpId);
    }
    OnAcceptResAction(reply);
}

void InvitePvpMgr::onRefuseNotify(Ref<MSG::MsgInvitePvpRefuseNotify> notice) {
    startIdDict.Remove(notice->pvpId);
    OnRefuseNotifyAction(notice);
}

void InvitePvpMgr::OnDisConnecAction() {
    // Both tables go without raising a cancel event; listeners are not told from here.
    startIdDict.clear();
    msgInviteDict.clear();
}

}  // namespace wm
