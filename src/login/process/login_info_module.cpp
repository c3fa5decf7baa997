/*
 * Stores what a successful login grants and then announces it, so that a later start or reconnect
 * can read it back through SavedLogin.
 */
#include "login/process/login_info_module.h"

#include "app/game_data_center.h"
#include "core/local_save.h"
#include "net/net_mgr.h"
#include "protocol/system/login.pb.h"

namespace wm {

// The id comes from the running game's data, the token from local storage.
SavedLogin SavedLogin::Read() {
    return {GameDataCenter::Instance().GameInfo().AccountId(),
            LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN)};
}

// Without a stored token IsComplete is false, so no later step presents this login again.
void SavedLogin::Forget() {
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCOUNTID);
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_ACCESSTOKEN);
}

void LoginInfoModule::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_LOGINSERVER_INFO_SYNC, this, [this] { OnLoginInfoUpdateAction(); });
    net.RegMsgAction(MSG_CLIENT_LOGIN_SUCCESS_SYNC, this, &LoginInfoModule::OnLoginSuccess);
}

void LoginInfoModule::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void LoginInfoModule::OnLoginSuccess(Ref<MSG::MsgClientLoginSuccessSync> sync) {
    LocalSave::SetString(LocalSaveDef::WEB_ACCOUNTID, sync->webAccountId);
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, std::to_string(sync->accountId));
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCESSTOKEN, sync->accesstoken);
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT_CREATETIME, std::to_string(sync->createTimestamp));
    // Raised last, so that listeners find the new values already saved.
    OnLoginCheckSuccessAction();
}

}  // namespace wm
