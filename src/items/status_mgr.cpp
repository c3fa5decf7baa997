/*
 * Turns the server's expiry message into OnStatusExpiredAction, carrying the status type, between
 * Init and Release; no status is stored here.
 */
#include "items/status_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/value.pb.h"

namespace wm {

WM_GAME_MODULE(StatusMgr);

void StatusMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_STATUS_EXPIRED_SYNC, this, &StatusMgr::onStatusExpiredSync);
}

void StatusMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void StatusMgr::onStatusExpiredSync(Ref<MSG::MsgStatusExpiredSync> sync) {
    OnStatusExpiredAction(static_cast<eStatusType>(sync->statusType));
}

}  // namespace wm
