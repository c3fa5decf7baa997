/*
 * Turns the bytes of each client connection into answered requests and gives tests the means to
 * disturb that. The transport's callbacks feed a session's assembler; intact frames are logged,
 * queued in `unanswered` and taken out by AnswerRequests, which applies stalls, line cuts, frame
 * faults and overrides before a feature's handler runs. Sessions, timers and flags have no lock:
 * they belong to the transport's thread, and public methods reach them through Run.
 */
#include "sandbox/server/game_server.h"

#include "engine/base/log.h"
#include "sandbox/server/frame_fault.h"
#include "sandbox/server/line_cut.h"

namespace wm::sandbox {

// Listen insists on the transport's thread, hence Run. As Run waits, both ports are known when the
// constructor returns.
GameServer::GameServer(GameServerSetup setup) : setup(std::move(setup)), transport(*this) {
    Run([this] {
        loginPort = transport.Listen();
        gatePort = transport.Listen();
    });
}

// The features hear of every session's end, so that they can save what belongs to it.
GameServer::~GameServer() {
    Run([this] {
        for (const int link : sessions.Keys()) {
            OnClosed(link);
        }
        // Cleared after the hooks, which may have scheduled more. The transport still ticks until
        // it is destroyed, and must find nothing to fire.
        timers.clear();
    });
}

int GameServer::Port(ServerRole role) const {
    return role == ServerRole::Login ? loginPort : gatePort;
}

void GameServer::Run(const std::function<void()>& action) {
    transport.Run(action);
}

void GameServer::WithSession(const std::function<void(Session&)>& action) {
    Run([&] {
        const List<Ref<Session>> open = Sessions();
        if (open.empty()) {
            throw Error("No client is connected to the sandbox");
        }
        action(*open.back());
    });
}

void GameServer::Push(MsgTypes type, const Record& record) {
    WithSession([&](Session& session) { session.Send(type, record); });
}

// Compares byte counts at both ends: if the client has sent 120 bytes and its session has received
// 100, 20 are under way and the answer is false. Received bytes count even while their requests
// wait in `unanswered`. A client connected to some other server only has to be settled.
bool GameServer::IsIdle(const SocketStatus& client) {
    const auto isLevel = [&](const Ref<Session>& session) {
        return Port(session->role) == client.remotePort && session->peerPort == client.localPort &&
               session->bytesReceived == client.bytesSent && session->bytesSent == client.bytesReceived;
    };
    bool isIdle = false;
    Run([&] {
        // Due timers may send, so they must run before the counts are compared.
        OnTick();
        const bool isOurClient = client.remotePort == loginPort || client.remotePort == gatePort;
        isIdle = !client.isChanging && (!isOurClient || Sessions().Any(isLevel));
    });
    return isIdle;
}

void GameServer::Override(MsgTypes type, FrameHandler handler) {
    Run([&] { overrides[type] = std::move(handler); });
}

void GameServer::Refuse(ServerRole role, bool refuse) {
    Run([&] { transport.SetListening(Port(role), !refuse); });
}

void GameServer::Stall(bool stall) {
    Run([&] {
        isStalled = stall;
        // Does something only when a stall ends, as AnswerRequests returns at once during one.
        for (const Ref<Session>& session : Sessions()) {
            AnswerRequests(*session);
        }
    });
}

// Ending a hush also ends a stall that was begun separately, since both use `isStalled`. Waiting
// requests are answered within Stall, due timers at the next OnTick.
void GameServer::Hush(bool hush) {
    Run([&] { isHushed = hush; });
    Stall(hush);
}

void GameServer::Corrupt(MsgTypes type, Corruption corruption) {
    Run([&] { corruptions[type] = corruption; });
}

void GameServer::Drop() {
    Run([this] {
        for (const Ref<Session>& session : Sessions()) {
            session->Close();
        }
    });
}

void GameServer::Abort() {
    Run([this] {
        for (const Ref<Session>& session : Sessions()) {
            // Reset leaves the session's flag alone, so it is cleared here to stop further sends.
            // The Closed hooks run later, when the link's pending read fails.
            session->isOpen = false;
            transport.Reset(session->id);
        }
    });
}

void GameServer::SetClockOffset(std::chrono::seconds offset) {
    Run([&] { clockOffset = offset; });
}

// A closing session stays in the map until OnClosed, so open ones have to be picked out.
List<Ref<Session>> GameServer::Sessions() const {
    ExpectOwnThread();
    return sessions.Values().FindAll([](const Ref<Session>& session) { return session->isOpen; });
}

Ref<Session> GameServer::FindSession(int id) const {
    ExpectOwnThread();
    const Ref<Session> session = sessions.Get(id);
    return session && session->isOpen ? session : nullptr;
}

// A session reached from another thread races with the server's own handling of it.
void GameServer::ExpectOwnThread() const {
    if (!transport.IsOwnThread()) {
        throw Error("The sandbox's sessions are for its own thread: reach them through GameServer::Run");
    }
}

// The offset is added before rounding down: 10.9 s with an offset of 5 s gives 15.
std::uint32_t GameServer::Now() const {
    return std::chrono::floor<std::chrono::seconds>(WallClock::Now() + clockOffset)
        .time_since_epoch()
        .count();
}

void GameServer::After(double seconds, std::function<void()> action) {
    const auto delay = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
    // The clock offset plays no part here, so changing it moves no timer. A delay of 0 still waits
    // for OnTick, and never runs inside this call.
    timers.emplace(WallClock::Now() + delay, std::move(action));
}

void GameServer::OnOpened(int link, int port, int peerPort) {
    const ServerRole role = port == loginPort ? ServerRole::Login : ServerRole::Gate;
    const auto session = MakeRef<Session>(*this, link, role, peerPort);
    // Stored before the hooks run, so that FindSession and Session::After work for them.
    sessions.Set(link, session);
    Raise(SessionEvent::Opened, *session);
}

void GameServer::OnReceived(int link, std::string_view bytes) {
    const Ref<Session> session = FindSession(link);
    if (!session) {
        return;
    }
    session->bytesReceived += bytes.size();
    session->assembler.Append(bytes);
    auto frame = session->assembler.Take();
    // Stops when no whole frame is left, with `frame` empty, or at the first damaged one, with
    // `frame` set.
    for (; frame && frame->IsIntact(); frame = session->assembler.Take()) {
        wire.Add({Direction::ToServer, link, *frame});
        session->unanswered.push_back(*frame);
    }
    // Sound frames that came before a damaged one are still answered.
    AnswerRequests(*session);
    if (frame || session->assembler.IsBroken()) {
        Log::Error("The sandbox received a damaged frame, and closes the connection");
        session->Close();
    }
}

void GameServer::OnClosed(int link) {
    if (const Ref<Session> session = sessions.Get(link)) {
        // Removed first, so that a second call for the link raises nothing. The local reference
        // keeps the session alive for its hooks.
        sessions.Remove(link);
        session->isOpen = false;
        Raise(SessionEvent::Closed, *session);
    }
}

void GameServer::OnTick() {
    while (!isHushed && !timers.empty() && timers.begin()->first <= WallClock::Now()) {
        // Taken out before it runs, because the action may add timers. One that is due at once can
        // run in this same loop.
        Guard("sandbox timer", timers.extract(timers.begin()).mapped());
    }
}

void GameServer::AnswerRequests(Session& session) {
    // Checked anew for each request, as a handler may stall the server or close the session.
    while (!isStalled && session.isOpen && !session.unanswered.empty()) {
        // Removed before it is handled, so that a nested call cannot answer it twice.
        const Frame request = session.unanswered.RemoveAt(0);
        LineCut::CountFrame(session);
        if (!LineCut::IsCut(session)) {
            Guard("sandbox " + EnumName(request.Type()), [&] { Answer(session, request); });
        }
    }
}

void GameServer::Answer(Session& session, const Frame& request) {
    const std::optional<FrameHit> hit = FrameFault::HitOnRequest(session, request);
    if (hit == FrameHit::Drop) {
        return;
    }
    if (hit == FrameHit::Stall) {
        // The request is copied into the timer, and those behind it are answered meanwhile. A
        // Corrupt hit has no branch here: the request is handled as usual, and Session::Send does
        // the damage.
        session.After(FrameFault::kStallSeconds, [this, request](Session& late) { Answer(late, request); });
        return;
    }
    if (hit == FrameHit::Refuse) {
        FrameFault::Refuse(session, request);
        return;
    }
    // A copy, so that a replacement may override its own type while it runs.
    if (const FrameHandler replacement = overrides[request.Type()]) {
        replacement(session, request);
    } else if (const FrameHandler* handler = FindHandler(request.Type())) {
        (*handler)(session, request);
    } else {
        Log::Warning("The sandbox has no handler for {0}", request.Type());
    }
}

}  // namespace wm::sandbox
