/*
 * Sends messages made of a type and four numbers, and passes the two incoming kinds on to
 * subscribers as events. Init registers both handlers with NetMgr, which calls them with the
 * decoded record, and each handler raises its own event.
 */
#include "net/common_msg_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/common_msg.pb.h"

namespace wm {

WM_GAME_MODULE(CommonMsgMgr);

void CommonMsgMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_COMMONMSG_SYNC, this, &CommonMsgMgr::onCommonMsgSync);
    NetMgr::Instance().RegMsgAction(MSG_COMMONMSG_RES, this, &CommonMsgMgr::onCommonMsgRes);
}

void CommonMsgMgr::Release() {
    // Removes by owner, so this also covers a handler that is later added to Init.
    NetMgr::Instance().UnRegMsgActions(this);
}

void CommonMsgMgr::SendMsg(std::uint32_t type, std::uint32_t param1, std::uint32_t param2,
                           std::uint32_t param3, std::uint32_t param4) {
    auto req = MakeRef<MSG::MsgCommonMsgReq>();
    req->type = type;
    req->param1 = param1;
    req->param2 = param2;
    req->param3 = param3;
    req->param4 = param4;
    NetMgr::Instance().SendMsg(MSG_COMMONMSG_REQ, req);
}

void CommonMsgMgr::onCommonMsgSync(Ref<MSG::MsgCommonMsgSync> sync) {
    OnCommonMsgSyncAction(sync);
}

void CommonMsgMgr::onCommonMsgRes(Ref<MSG::MsgCommonMsgRes> res) {
    OnCommonMsgResAction(res);
}

}  // namespace wm
