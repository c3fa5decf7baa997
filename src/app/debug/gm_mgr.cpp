#include "app/debug/gm_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/debug.pb.h"

namespace wm {

void GMMgr::SendMsg(std::string strCommand) {
    MSG::GMCommandMsg command;
    command.gmcommand = std::move(strCommand);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, command);
}

}  // namespace wm
