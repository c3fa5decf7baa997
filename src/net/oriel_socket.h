#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "net/socket_status.h"

namespace wm {

enum class eSocketState : std::int32_t { eSS_Success, eSS_Fail, eSS_Refused, eSS_NetworkUnreachable };

/// One TCP connection at a time. No call waits, and there is no thread behind it: everything, the events
/// included, happens inside the caller's calls.
class OrielSocket {
public:
    OrielSocket();
    ~OrielSocket();

    /// The result of an attempt, or `eSS_Refused` when a transfer fails.
    Event<eSocketState> OnSocketConnectAction;

    /// Raised by `Run`, once for each connection or attempt that it finds ended.
    Event<> OnDisconnectAction;

    /// `IP` is a numeric IPv4 address: a host name closes the current connection and tries nothing. Replaces
    /// the current connection, whose running receive then reports `eSS_Refused`; but is ignored while an
    /// attempt is running.
    void Connect(const std::string& IP, int Port);

    /// Reports the result of the running attempt, if it has one by now.
    void PollConnect();

    /// Reports a connection that has ended, or else sends what is queued.
    void Run();

    /// Queues the bytes for the next `Run`.
    void Send(std::string_view frame);

    /// The next chunk of what has arrived. It holds until the next call.
    std::optional<std::string_view> GetReceiveData();

    /// Closes without an event.
    void Close();

    /// Closes, so that the next `Run` reports it.
    void CloseTest();

    bool IsConnected() const;

    /// An attempt is running, and `Connect` would be ignored.
    bool IsConnecting() const;

    /// Of the last attempt, as "10.0.0.5:7001".
    std::string GetIpAndPort() const;

    SocketStatus Status() const;

private:
    struct Connection;

    void StartConnect();
    void Flush();

    std::unique_ptr<Connection> socket;
    std::string connectIp;
    int connectPort = 0;
};

}  // namespace wm
