#pragma once

#include <filesystem>
#include <map>

#include "engine/base/clock.h"
#include "engine/base/ordered_map.h"
#include "net/socket_status.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/transport.h"
#include "sandbox/server/wire_log.h"

namespace wm::sandbox {

enum class Corruption : int {
    /// The header's CRC is wrong.
    Checksum,
    /// The header announces an impossible length.
    Length,
    /// The frame is sound, but its body does not decode.
    Body,
};

class Accounts;

struct GameServerSetup {
    /// Where roles and access tokens outlast the server. Without it they are kept in memory.
    std::filesystem::path state{};

    /// The packer's "bundles" folder, from which the features read their tables.
    std::filesystem::path bundles{};

    /// Shared with the web back end, and must outlive the server. Without it there is no login.
    Accounts* accounts = nullptr;
};

/// The login server and the gate server: two free loopback ports, served by one thread from construction to
/// destruction. What they answer is up to the files under sandbox/features/.
class GameServer final : public StateStore, private Transport::Listener {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    explicit GameServer(GameServerSetup setup = {});
    ~GameServer();

    // For any thread.

    int Port(ServerRole role) const;
    const GameServerSetup& Setup() const { return setup; }
    WireLog& Wire() { return wire; }

    /// Runs `action` on the server's thread and waits for it. What it throws reaches the caller.
    void Run(const std::function<void()>& action);

    /// The same with the newest session. Throws when no client is connected.
    void WithSession(const std::function<void(Session&)>& action);

    /// Sends to the newest session.
    void Push(MsgTypes type, const Record& record);

    /// Fires the timers that are due, and then tells whether each side has handled all that the other has
    /// sent. `client` is `NetMgr::Status()`. Until then the client must be run, but its clock need not be.
    bool IsIdle(const SocketStatus& client);

    /// Takes the place of the feature's handler for the type; an empty function gives it back.
    void Override(MsgTypes type, FrameHandler handler);

    /// New connections to that server are refused.
    void Refuse(ServerRole role, bool refuse = true);

    /// Requests are read and logged, but answered only when the stall ends. A stalled server is idle.
    void Stall(bool stall = true);

    /// Neither answers nor fires its timers until the hush ends, so that nothing reaches the client unasked,
    /// as when a bench measures a game at rest. What fell due meanwhile follows once it ends.
    void Hush(bool hush = true);

    /// Damages the next frame of the type that is sent.
    void Corrupt(MsgTypes type, Corruption corruption);

    /// Ends every connection in good order.
    void Drop();

    /// Ends every connection with an error.
    void Abort();

    /// Sets the server's clock ahead of the device's. Clients learn of it with the next time sync.
    void SetClockOffset(std::chrono::seconds offset);

    // For the server's thread only, as is `State`.

    /// The open sessions, oldest first. Throws on another thread.
    List<Ref<Session>> Sessions() const;

    /// Empty unless that session is open. Throws on another thread.
    Ref<Session> FindSession(int id) const;

    /// The server's clock, in Unix seconds.
    std::uint32_t Now() const;

    /// Runs `action` that much later by the engine's calendar clock, stepped or not.
    void After(double seconds, std::function<void()> action);

private:
    friend class Session;

    void OnOpened(int link, int port, int peerPort) override;
    void OnReceived(int link, std::string_view bytes) override;
    void OnClosed(int link) override;
    void OnTick() override;
    void ExpectOwnThread() const;
    void AnswerRequests(Session& session);
    void Answer(Session& session, const Frame& request);

    GameServerSetup setup;
    int loginPort = 0;
    int gatePort = 0;
    WireLog wire;
    OrderedMap<int, Ref<Session>> sessions;
    std::multimap<WallClock::TimePoint, std::function<void()>> timers;
    std::unordered_map<MsgTypes, FrameHandler> overrides;
    std::unordered_map<MsgTypes, Corruption> corruptions;
    bool isStalled = false;
    bool isHushed = false;
    std::chrono::seconds clockOffset{};

    // Last, because its thread uses all of the above.
    Transport transport;
};

}  // namespace wm::sandbox
