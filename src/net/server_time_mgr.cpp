/*
 * Keeps the server's clock as a difference from the device's, updated by each sync message between
 * Init and Release, and derives every other time from it.
 */
#include "net/server_time_mgr.h"

#include "core/time_tool.h"
#include "engine/base/checked.h"
#include "net/net_mgr.h"
#include "protocol/system/connection.pb.h"

namespace wm {

WM_GAME_MODULE(ServerTimeMgr);

void ServerTimeMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_SERVER_TIME_STAMP_SYNC, this, &ServerTimeMgr::onServerTimeSync);
}

void ServerTimeMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint32_t ServerTimeMgr::GetServerTimestamp() const {
    return Truncate<std::uint32_t>(TimeTool::GetCurrentTime() + clientServerDiff);
}

DateTime ServerTimeMgr::GetDateTime() const {
    return DateTime::FromUnixSeconds(GetServerTimestamp());
}

std::uint32_t ServerTimeMgr::GetDateTimeValue() const {
    return GetDateTime().TimeOfDay();
}

void ServerTimeMgr::onServerTimeSync(Ref<MSG::MsgServerTimeStampSync> sync) {
    // With the server at 1000 and the device at 940 this keeps 60, so at device time 950 the
    // server's is 1010.
    clientServerDiff = Truncate<std::int32_t>(sync->serverTimeSync - TimeTool::GetCurrentTime());
}

}  // namespace wm
