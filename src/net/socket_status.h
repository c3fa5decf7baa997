#pragma once

#include <cstdint>

namespace wm {

/// Where the current connection stands.
struct SocketStatus {
    /// A connection is being made or has ended, and that has not been reported yet.
    bool isChanging = false;

    // All 0 without a connection.
    int localPort = 0;
    int remotePort = 0;
    /// Counts what is still queued as well.
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
};

}  // namespace wm
