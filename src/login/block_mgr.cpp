/*
 * Passes the server's block message on as OnBlockTimeAction, from Init until Release drops the
 * registration.
 */
#include "login/block_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/connection.pb.h"

namespace wm {

WM_GAME_MODULE(BlockMgr);

void BlockMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_BLOCK_INFO_SYNC, this, [this](Ref<MSG::MsgBlockInfoSync> sync) {
        OnBlockTimeAction(sync->blockTime, sync->blockDesc);
    });
}

void BlockMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

}  // namespace wm
