#pragma once

#include <optional>

#include "net/protocol_tools.h"

namespace wm::sandbox {

class GameServer;
class Session;

/// What befalls one chosen frame of the game's connection.
enum class FrameHit : int {
    /// A request is read and never answered; a message is never sent.
    Drop,
    /// It is answered, or sent, that much later.
    Stall,
    /// A message does not decode; for a request, the first frame of its answer.
    Corrupt,
    /// A request is answered with its feature's refusal. Only requests that have one count.
    Refuse,
};

/// A fault on the server's side of the game: one frame is hit. For the server's thread only.
namespace FrameFault {

inline constexpr double kStallSeconds = 11;

/// Counts from 1 and from now, in both directions.
void At(GameServer& server, int frameNumber, FrameHit hit);

/// The next request of the type. Throws when it is to be refused and its feature has no refusal.
void AtNextRequest(GameServer& server, MsgTypes type, FrameHit hit);

/// The hit frame's type, once it has come.
std::optional<MsgTypes> HitType(GameServer& server);

/// True once a refusal has changed the role that it refused.
bool HasRefusalChangedRole(GameServer& server);

/// How many frames of the type the refusal sent: a refusal may share its type with the feature's yes.
int CountInRefusal(GameServer& server, MsgTypes type);

// For the server.

/// The hit, when this is the chosen request.
std::optional<FrameHit> HitOnRequest(Session& session, const Frame& request);

/// Answers the request with its feature's refusal, and notes whether that changed the role.
void Refuse(Session& session, const Frame& request);

/// The hit, when this is the chosen message. Notes too what a refusal sends. A request's corruption falls on
/// the first frame of its answer.
std::optional<FrameHit> HitOnMessage(Session& session, MsgTypes type);

}  // namespace FrameFault

}  // namespace wm::sandbox
