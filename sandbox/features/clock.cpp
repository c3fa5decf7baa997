// The gate tells the time when a client connects, and again at each heartbeat.
#include "protocol/system/connection.pb.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {
namespace {

void SendServerTime(Session& session) {
    if (session.Role() != ServerRole::Gate) {
        return;
    }
    MSG::MsgServerTimeStampSync sync;
    sync.serverTimeSync = session.Server().Now();
    session.Send(MSG_SERVER_TIME_STAMP_SYNC, sync);
}

void OnHeartBeat(Session& session, const MSG::HeartBeat&) {
    SendServerTime(session);
}

WM_SANDBOX_HOOK(Opened, SendServerTime);
WM_SANDBOX_HANDLER(MSG_HEARTBEAT, OnHeartBeat);

}  // namespace
}  // namespace wm::sandbox
