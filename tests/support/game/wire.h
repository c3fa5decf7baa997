#pragma once

#include <functional>

#include "net/net_mgr.h"
#include "sandbox/server/game_server.h"

namespace wm::test {

/// Runs `NetMgr` alone, in frames that take no time, until it and the server have nothing left to say to each
/// other. Throws when that never comes.
void Settle(sandbox::GameServer& server);

/// Connects `NetMgr` to the server's gate and gives that session a new role, id 7, standing in the world;
/// then `arrange` runs in the same session. The client has not yet heard of the role when this returns.
void EnterWorldAtGate(sandbox::GameServer& server, const std::function<void(sandbox::Session&)>& arrange);

/// Hands a record to the client's handlers as if it had arrived. It needs no server and no connection.
void Deliver(MsgTypes type, const Record& record);

/// Tells the client the server's clock, in seconds since 1970, as the server's time stamp does.
void SyncServerTime(std::uint32_t seconds);

}  // namespace wm::test
