#pragma once

#include <functional>
#include <string>

#include "net/frame_assembler.h"
#include "net/oriel_socket.h"
#include "net/protocol_tools.h"
#include "sandbox/server/game_server.h"

namespace wm::test {

/// Another player on the same sandbox: a plain protocol client on a connection of its own, whose role stands
/// in the world. It fights each of its battles by itself with its lead pet's first skill, and keeps every
/// record that it is sent. A journey runs it with the client:
///
///     SecondPlayer& wren = JoinSecondPlayer("Wren", kRivalSpecies);
class SecondPlayer {
public:
    SecondPlayer(sandbox::GameServer& server, const std::string& name, std::uint32_t firstSpecies);

    std::uint64_t Id() const { return id; }

    /// Takes what has come and answers the battle's steps; true until it and the server have each handled all
    /// that the other sent.
    bool Pump();

    /// Pumps until it and the server have each handled all that the other sent.
    void Settle();

    /// Runs `step` on the role's session on the server's thread, then settles what that sent.
    void OnServer(const std::function<void(sandbox::Session&)>& step);

    void Send(MsgTypes type, const Record& record);

    /// Ends the connection, as a player who quits does.
    void Leave() { socket.Close(); }

    /// The records of the type that have come, oldest first.
    template <class T>
    List<Ref<T>> Received(MsgTypes type) const {
        List<Ref<T>> records;
        for (const Frame& frame : received) {
            if (frame.Type() == type) {
                records.push_back(ProtocolTools::ParseFrom<T>(frame));
            }
        }
        return records;
    }

    /// The types of every frame that has come, oldest first.
    List<MsgTypes> ReceivedTypes() const {
        List<MsgTypes> types;
        for (const Frame& frame : received) {
            types.push_back(frame.Type());
        }
        return types;
    }

private:
    void Answer(const Frame& frame);

    sandbox::GameServer& server;
    OrielSocket socket;
    FrameAssembler stream;
    List<Frame> received;
    std::uint64_t id = 0;
    std::uint32_t skillSlot = 1;
};

}  // namespace wm::test
