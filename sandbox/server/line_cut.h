#pragma once

namespace wm::sandbox {

class GameServer;
class Session;

/// A fault: the connection that carries a chosen frame ends right after it. For the server's thread only.
namespace LineCut {

/// Counts from 1 and from now, in both directions. A request that is the last frame is never handled.
void After(GameServer& server, int frameNumber);

bool HasHappened(GameServer& server);

// For the server.

void CountFrame(Session& session);

/// Nothing more crosses such a session. It stays open until the handler that is running has returned.
bool IsCut(Session& session);

}  // namespace LineCut

}  // namespace wm::sandbox
