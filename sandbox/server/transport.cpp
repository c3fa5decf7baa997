/*
 * Serves loopback TCP connections from one thread that runs an asio loop. An accepted socket
 * becomes a Link with a read always pending, and its bytes, its end and a regular tick go to the
 * listener. Writes are queued per link and sent one at a time. Ports and links are unlocked, so
 * Run carries work from other threads onto the loop, and the methods that touch them refuse any
 * other thread.
 */
#include "sandbox/server/transport.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include <future>
#include <map>
#include <thread>

#include "engine/base/error.h"

namespace wm::sandbox {
namespace {

using Tcp = asio::ip::tcp;

constexpr std::chrono::milliseconds kTickInterval{20};
constexpr std::size_t kReadSize = 16 * 1024;

struct Port {
    /// Bound but never listening: it keeps other programs off the port while the acceptor is closed.
    Tcp::acceptor holder;
    // Closed while connections are refused, then bound again to the holder's port.
    Tcp::acceptor acceptor;
};

struct Link {
    int id;
    Tcp::socket socket;
    std::array<char, kReadSize> incoming;
    // The bytes handed to asio, which must not change until the write completes. New ones gather
    // in `waiting`.
    std::string writing;
    std::string waiting;
    bool isClosing = false;
};

void Bind(Tcp::acceptor& acceptor, int port) {
    acceptor.open(Tcp::v4());
    // Lets the acceptor bind the port that its holder already has.
    acceptor.set_option(Tcp::acceptor::reuse_address(true));
    acceptor.bind(Tcp::endpoint(asio::ip::address_v4::loopback(), port));
}

}  // namespace

class Transport::Loop {
public:
    explicit Loop(Listener& listener) : listener(listener) {
        // Armed before the thread starts, since run() returns at once when the context has no
        // work.
        Tick();
        thread = std::thread([this] {
            // An error thrown by a callback leaves run(), which is then entered again. The loop
            // ends once stop() makes run() return normally.
            while (!Guard("sandbox", [this] { context.run(); })) {
            }
        });
    }

    ~Loop() {
        context.stop();
        thread.join();
    }

    void Run(const std::function<void()>& action) {
        // Posting from the loop's own thread and then waiting would block for ever.
        if (IsOwnThread()) {
            action();
            return;
        }
        const auto task = std::make_shared<std::packaged_task<void()>>(action);
        std::future<void> done = task->get_future();
        asio::post(context, [task] { (*task)(); });
        // Rethrows what the action threw. The wait also lets actions capture the caller's locals
        // by reference.
        done.get();
    }

    bool IsOwnThread() { return context.get_executor().running_in_this_thread(); }

    void ExpectOwnThread() {
        if (!IsOwnThread()) {
            throw Error("The sandbox's connections are used from another thread than its own");
        }
    }

    int Listen() {
        ExpectOwnThread();
        Port port{Tcp::acceptor(context), Tcp::acceptor(context)};
        // Port 0 lets the system choose a free port, whose number the acceptor then shares.
        Bind(port.holder, 0);
        const int number = port.holder.local_endpoint().port();
        ports.emplace(number, std::move(port));
        SetListening(number, true);
        return number;
    }

    void SetListening(int port, bool listening) {
        ExpectOwnThread();
        Tcp::acceptor& acceptor = ports.at(port).acceptor;
        if (!listening) {
            // Cancels the pending accept; links already open live on.
            acceptor.close();
        } else if (!acceptor.is_open()) {
            Bind(acceptor, port);
            acceptor.listen();
            Accept(port);
        }
    }

    void Write(int id, std::string_view bytes) {
        ExpectOwnThread();
        if (const auto link = Find(id)) {
            link->waiting.append(bytes);
            WriteNext(link);
        }
    }

    void Close(int id) {
        ExpectOwnThread();
        if (const auto link = Find(id)) {
            // The socket closes only when nothing is being written or waiting, which may be at
            // once.
            link->isClosing = true;
            WriteNext(link);
        }
    }

    void Reset(int id) {
        ExpectOwnThread();
        if (const auto link = Find(id)) {
            // With a linger time of zero, closing discards unsent data and resets the connection.
            // The pending read then fails and reports the end.
            link->socket.set_option(Tcp::socket::linger(true, 0), ignored);
            link->socket.close(ignored);
        }
    }

private:
    std::shared_ptr<Link> Find(int id) const {
        const auto found = links.find(id);
        return found == links.end() ? nullptr : found->second;
    }

    void Tick() {
        ticker.expires_after(kTickInterval);
        ticker.async_wait([this](std::error_code) {
            // Armed again first, so that an error from OnTick cannot stop the ticking.
            Tick();
            listener.OnTick();
        });
    }

    void Accept(int port) {
        ports.at(port).acceptor.async_accept([this, port](std::error_code error, Tcp::socket socket) {
            // An aborted accept ends this chain even if the port is open again, for SetListening
            // has then started another. After other errors accepting goes on.
            if (error != asio::error::operation_aborted && ports.at(port).acceptor.is_open()) {
                Accept(port);
            }
            if (!error) {
                Open(port, std::move(socket));
            }
        });
    }

    void Open(int port, Tcp::socket socket) {
        // Sends small frames at once instead of holding them back to be joined.
        socket.set_option(Tcp::no_delay(true), ignored);
        const int peerPort = socket.remote_endpoint(ignored).port();
        const auto link = std::make_shared<Link>(++lastLink, std::move(socket));
        links.emplace(link->id, link);
        // Started before the listener is told, so that an error from it leaves the link with its
        // read. No bytes can be reported before OnOpened returns, as both use this thread.
        Read(link);
        listener.OnOpened(link->id, port, peerPort);
    }

    // A read is always waiting, and its failure is the one place where a link ends.
    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(asio::buffer(link->incoming),
                                     [this, link](std::error_code error, auto count) {
                                         // Also reached when the peer hangs up, or after this side
                                         // has closed the socket.
                                         if (error) {
                                             link->socket.close(ignored);
                                             links.erase(link->id);
                                             listener.OnClosed(link->id);
                                             return;
                                         }
                                         // Copied because the next read reuses the buffer.
                                         const std::string bytes(link->incoming.data(), count);
                                         Read(link);
                                         listener.OnReceived(link->id, bytes);
                                     });
    }

    // While "abc" is being written, "de" and "f" gather in `waiting` and then go out together as
    // "def".
    void WriteNext(const std::shared_ptr<Link>& link) {
        if (!link->writing.empty()) {
            return;
        }
        if (link->waiting.empty()) {
            if (link->isClosing) {
                link->socket.close(ignored);
            }
            return;
        }
        link->writing.swap(link->waiting);
        asio::async_write(link->socket, asio::buffer(link->writing),
                          [this, link](std::error_code error, auto) {
                              link->writing.clear();
                              // A failed write closes the link too, once nothing waits. The read's
                              // failure then removes it.
                              link->isClosing = link->isClosing || error;
                              WriteNext(link);
                          });
    }

    Listener& listener;
    asio::io_context context;
    asio::steady_timer ticker{context};
    std::map<int, Port> ports;
    // Callbacks under way share ownership, so a link's buffers outlast its removal from here.
    std::map<int, std::shared_ptr<Link>> links;
    int lastLink = 0;
    std::error_code ignored;
    std::thread thread;
};

Transport::Transport(Listener& listener) : loop(std::make_unique<Loop>(listener)) {}

// Defined here because destroying the unique_ptr needs the complete Loop.
Transport::~Transport() = default;

void Transport::Run(const std::function<void()>& action) {
    loop->Run(action);
}

bool Transport::IsOwnThread() const {
    return loop->IsOwnThread();
}

int Transport::Listen() {
    return loop->Listen();
}

void Transport::SetListening(int port, bool listening) {
    loop->SetListening(port, listening);
}

void Transport::Write(int link, std::string_view bytes) {
    loop->Write(link, bytes);
}

void Transport::Close(int link) {
    loop->Close(link);
}

void Transport::Reset(int link) {
    loop->Reset(link);
}

}  // namespace wm::sandbox
