#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace wm::sandbox {

/// Loopback TCP on a thread of its own. It knows bytes only, and names each connection by a number.
class Transport {
public:
    /// Called on the transport's thread, and never from inside another of its calls.
    class Listener {
    public:
        virtual void OnOpened(int link, int port, int peerPort) = 0;
        virtual void OnReceived(int link, std::string_view bytes) = 0;
        virtual void OnClosed(int link) = 0;

        /// Many times a second.
        virtual void OnTick() = 0;

    protected:
        ~Listener() = default;
    };

    explicit Transport(Listener& listener);
    ~Transport();

    /// Runs `action` on the transport's thread and waits for it. What it throws reaches the caller.
    void Run(const std::function<void()>& action);

    bool IsOwnThread() const;

    // The rest is for the transport's thread only, and throws on any other: a link's buffers are unguarded.

    /// Takes a free port and listens on it.
    int Listen();

    /// While a port does not listen it refuses connections, but stays ours.
    void SetListening(int port, bool listening);

    void Write(int link, std::string_view bytes);

    /// Ends the stream after what has been written.
    void Close(int link);

    /// Ends it at once, with an error at the peer.
    void Reset(int link);

private:
    class Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace wm::sandbox
