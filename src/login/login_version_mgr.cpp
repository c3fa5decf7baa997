/*
 * Turns each version reply from the login server into events: OnVersionAction gets the code and
 * the reply, whatever the code, and only code 0 then raises OnVersionCheckFinishedAction.
 * Listening lasts from Init to Release.
 */
#include "login/login_version_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/login.pb.h"

namespace wm {

WM_GAME_MODULE(LoginVersionMgr);

void LoginVersionMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, this,
                                    &LoginVersionMgr::OnCheckVersionRes);
}

void LoginVersionMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LoginVersionMgr::OnCheckVersionRes(Ref<MSG::ClientToLoginServerCheckVersionRes> reply) {
    OnVersionAction(static_cast<LoginVersionError>(reply->errorCode), reply);
    if (reply->errorCode == 0) {
        OnVersionCheckFinishedAction();
    }
}

}  // namespace wm
