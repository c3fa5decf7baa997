/*
 * Relays two kinds of server message to listeners through events and keeps no state of its own.
 */
#include "login/process/login_halvor_module.h"

#include "core/local_save.h"
#include "net/net_mgr.h"
#include "protocol/system/login.pb.h"

namespace wm {

void LoginHalvorModule::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CLIENT_HALVOR_LOGIN_ERROR_RES, this,
                     [this](Ref<MSG::MsgClientHalvorErrorRes> reply) { OnHalvorLoginErrorAction(reply); });
    net.RegMsgAction(
        MSG_CLIENT_HALVOR_REGISTER_RES, this,
        [this](Ref<MSG::MsgClientHalvorRegisterRes> reply) { OnHalvorRegisterAccountAction(reply->code); });
}

void LoginHalvorModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

// Drops the account and password saved on the device. The access token is not touched here;
// LoginInfoModule's Logout removes that.
void LoginHalvorModule::Logout() {
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNT);
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_PASSWORD);
}

}  // namespace wm
