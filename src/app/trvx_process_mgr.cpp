/*
 * Sends the vest edition to its login scene, and switches it to the main stage on either of two
 * server messages.
 */
#include "app/trvx_process_mgr.h"

#include "app/start_login.h"
#include "net/net_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

void TRVXProcessMgr::Init() {
    for (const MsgTypes type : {MSG_PLAYER_SETROLENAME_SYNC, MSG_PLAYER_ENTERWORLD}) {
        NetMgr::Instance().RegMsgAction(type, this, &TRVXProcessMgr::OnEnterWorld);
    }
}

void TRVXProcessMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void TRVXProcessMgr::Start() {
    StartLogin("TRVXLogin");
}

void TRVXProcessMgr::OnEnterWorld() {
    // Subscribers are told before the switch to the main stage is requested.
    OnEnterMainGameAction();
    StageMgr::Instance().SwitchStage(eGameStage::eGS_Main, "TRVXMain");
}

}  // namespace wm
