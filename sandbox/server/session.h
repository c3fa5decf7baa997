#pragma once

#include <functional>
#include <optional>

#include "net/frame_assembler.h"
#include "sandbox/server/state_store.h"

namespace wm::sandbox {

class GameServer;
enum class Corruption : int;

enum class ServerRole : int { Login, Gate };

/// One client's connection to the login or the gate server. For the server's thread only.
class Session : public StateStore {
public:
    Session(GameServer& server, int id, ServerRole role, int peerPort)
        : server(server), id(id), role(role), peerPort(peerPort) {}

    GameServer& Server() const { return server; }
    int Id() const { return id; }
    ServerRole Role() const { return role; }
    bool IsOpen() const { return isOpen; }

    /// Throws when the record is too large for a frame.
    void Send(MsgTypes type, const Record& record);

    template <class T>
    void Send(MsgTypes type, const Ref<T>& record) {
        Send(type, *record);
    }

    /// Any bytes at all, past the wire log.
    void SendRaw(std::string_view bytes);

    /// Runs `action` that much later by the engine's calendar clock, if the session is still open then.
    void After(double seconds, std::function<void(Session&)> action);

    /// What has been sent still arrives.
    void Close();

private:
    friend class GameServer;

    /// What the next frame of the type suffers, if anything.
    std::optional<Corruption> TakeCorruption(MsgTypes type);

    GameServer& server;
    int id;
    ServerRole role;
    int peerPort;
    bool isOpen = true;
    FrameAssembler assembler;
    List<Frame> unanswered;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

}  // namespace wm::sandbox
