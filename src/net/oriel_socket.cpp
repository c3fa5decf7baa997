/*
 * Runs one TCP connection entirely from inside the caller's own calls. Connect starts an attempt,
 * PollConnect turns its result into a phase and an event, and from then on Send queues bytes that
 * Run writes out, while GetReceiveData reads straight from the stream. The phase in Connection
 * decides what each call may do. A failed attempt or read leaves the phase at Ended until Run
 * closes the socket and raises OnDisconnectAction, so both PollConnect and Run have to be called
 * regularly.
 */
#include "net/oriel_socket.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>

#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"

namespace wm {
namespace {

using Tcp = asio::ip::tcp;

constexpr int kCacheSize = 2048;

eSocketState StateOf(std::error_code result) {
    if (result == asio::error::connection_refused) {
        return eSocketState::eSS_Refused;
    }
    if (result == asio::error::network_unreachable) {
        return eSocketState::eSS_NetworkUnreachable;
    }
    return result ? eSocketState::eSS_Fail : eSocketState::eSS_Success;
}

}  // namespace

// Each connection has an I/O context of its own, so that its completions die with it.
struct OrielSocket::Connection {
    enum class Phase : int { Connecting, Connected, Ended };

    asio::io_context context;
    // Declared after the context it is built on, so it is also destroyed before it.
    Tcp::socket stream{context};
    Phase phase = Phase::Connecting;
    std::optional<std::error_code> connectResult;
    std::string sendBuffer;
    std::array<char, kCacheSize> received;
    SocketStatus status;

    void Shut() {
        std::error_code error;
        stream.close(error);
        if (error) {
            Log::Error(error.message());
        }
    }
};

OrielSocket::OrielSocket() = default;
// Defined here because the unique_ptr can only delete Connection where that type is complete.
OrielSocket::~OrielSocket() = default;

void OrielSocket::Connect(const std::string& IP, int Port) {
    Log::Info("try connect -> {0}:{1}", IP, Port);
    if (IsConnecting()) {
        return;
    }
    // The receive that a connected socket always has running ends with the socket, as a failed one.
    const bool hadReceive = IsConnected();
    // Close destroys the connection, so hadReceive has to be read before it.
    Close();
    if (hadReceive) {
        Log::Info("ProcessReceive SocketError -> {0}",
                  std::make_error_code(std::errc::operation_canceled).message());
        OnSocketConnectAction(eSocketState::eSS_Refused);
    }
    // Names are not looked up: an address that is not numeric is not tried, and nothing is reported.
    std::error_code notNumeric;
    // An IPv6 address such as ::1 parses here but is turned down in StartConnect, so unlike a host
    // name it reports eSS_Fail.
    asio::ip::make_address(IP, notNumeric);
    if (notNumeric) {
        return;
    }
    connectIp = IP;
    connectPort = Port;
    socket = std::make_unique<Connection>();
    try {
        StartConnect();
    } catch (const std::system_error&) {
        // The socket stays, unconnected, and the next `Run` reports it ended.
        socket->phase = Connection::Phase::Ended;
        OnSocketConnectAction(eSocketState::eSS_Fail);
    }
}

void OrielSocket::StartConnect() {
    const asio::ip::address address = asio::ip::make_address(connectIp);
    // Without the range check a port of 65536 would wrap to 0 in the endpoint.
    if (!address.is_v4() || !std::in_range<std::uint16_t>(connectPort)) {
        throw std::system_error(asio::error::invalid_argument);
    }
    const Tcp::endpoint peer(address, connectPort);
    socket->stream.open(Tcp::v4());
    socket->stream.set_option(Tcp::no_delay(true));
    socket->stream.set_option(Tcp::socket::send_buffer_size(kCacheSize));
    socket->stream.set_option(Tcp::socket::receive_buffer_size(kCacheSize));
    // Flush and GetReceiveData rely on this: they get would_block where they would otherwise wait.
    socket->stream.non_blocking(true);
    // The handler runs only inside the poll of PollConnect. Its reference stays valid because the
    // Connection owns both the result and the context.
    socket->stream.async_connect(
        peer, [&result = socket->connectResult](std::error_code error) { result = error; });
    socket->status.localPort = socket->stream.local_endpoint().port();
    socket->status.remotePort = connectPort;
}

void OrielSocket::PollConnect() {
    if (!IsConnecting()) {
        return;
    }
    socket->context.poll();
    if (!socket->connectResult) {
        return;
    }
    // CloseTest may have closed the stream during the attempt, and then even a successful result
    // counts as a failure.
    const eSocketState state =
        socket->stream.is_open() ? StateOf(*socket->connectResult) : eSocketState::eSS_Fail;
    // The phase changes before the event, so a handler already sees IsConnected and may call
    // Connect.
    socket->phase =
        state == eSocketState::eSS_Success ? Connection::Phase::Connected : Connection::Phase::Ended;
    OnSocketConnectAction(state);
}

void OrielSocket::Run() {
    if (IsConnected()) {
        Flush();
    } else if (socket && socket->phase == Connection::Phase::Ended) {
        // Closed before the event, so that a handler can start a new attempt which nothing here
        // then destroys.
        Close();
        Log::Info("disconnect... ip -> {0} port -> {1}", connectIp, connectPort);
        OnDisconnectAction();
    }
}

void OrielSocket::Send(std::string_view frame) {
    if (IsConnected()) {
        socket->sendBuffer.append(frame);
        socket->status.bytesSent += frame.size();
    } else if (socket) {
        Log::Error(MsgCfgTool::GetMessage("OrielSocket_0"));
    }
}

void OrielSocket::Flush() {
    std::error_code error;
    while (!socket->sendBuffer.empty() && !error) {
        // A write may take only a part: of 5000 queued bytes with 2048 taken, 2952 stay in front
        // for the next round. On would_block they wait for the next Run.
        socket->sendBuffer.erase(0, socket->stream.write_some(asio::buffer(socket->sendBuffer), error));
    }
    if (error && error != asio::error::would_block) {
        // The connection is gone before the event is raised, and no OnDisconnectAction follows.
        socket.reset();
        Log::Error(MsgCfgTool::GetMessage("OrielSocket_1"));
        OnSocketConnectAction(eSocketState::eSS_Refused);
    }
}

std::optional<std::string_view> OrielSocket::GetReceiveData() {
    if (!IsConnected()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::size_t count = socket->stream.read_some(asio::buffer(socket->received), error);
    if (!error) {
        socket->status.bytesReceived += count;
        return std::string_view(socket->received.data(), count);
    }
    if (error != asio::error::would_block) {
        socket->phase = Connection::Phase::Ended;
        // An orderly end by the peer raises no event here. Run reports it, as it does after the
        // other errors.
        if (error != asio::error::eof) {
            Log::Info("ProcessReceive SocketError -> {0}", error.message());
            OnSocketConnectAction(eSocketState::eSS_Refused);
        }
    }
    return std::nullopt;
}

void OrielSocket::Close() {
    if (socket) {
        Log::Info("socket close --------");
        socket->Shut();
        socket.reset();
    }
}

void OrielSocket::CloseTest() {
    if (IsConnected()) {
        // A running attempt keeps its phase instead, and PollConnect reports it as failed.
        socket->phase = Connection::Phase::Ended;
    }
    if (socket) {
        socket->Shut();
    }
}

bool OrielSocket::IsConnected() const {
    return socket && socket->phase == Connection::Phase::Connected;
}

bool OrielSocket::IsConnecting() const {
    return socket && socket->phase == Connection::Phase::Connecting;
}

std::string OrielSocket::GetIpAndPort() const {
    return Format("{0}:{1}", connectIp, connectPort);
}

SocketStatus OrielSocket::Status() const {
    return IsConnected() ? socket->status : SocketStatus{.isChanging = socket != nullptr};
}

}  // namespace wm
