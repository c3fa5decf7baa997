/*
 * Carries calls both ways: `Call` runs the host's method directly in the caller's thread, while
 * `Send` only queues a message. The first `Expose` hooks `Deliver` to `Input::OnFrame`, where the
 * queue is emptied and each message goes to the receiver of its name. The mutex guards the inbox
 * alone, so the host and the receivers must stay on the main thread.
 */
#include "engine/platform/host_bridge.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/input.h"

namespace wm::HostBridge {
namespace {

struct Message {
    std::string method;
    std::string argument;
};

struct Bridge {
    std::shared_ptr<IHost> host;
    std::map<std::string, Action<const std::string&>> receivers;
    bool isListening = false;

    std::mutex mutex;
    std::vector<Message> inbox;
};

Bridge& TheBridge() {
    static Bridge& bridge = *new Bridge;
    return bridge;
}

std::vector<Message> TakeInbox() {
    // The lock ends with the swap, before a receiver runs, so a receiver may itself call `Send`;
    // that message waits for the next frame.
    const std::scoped_lock lock(TheBridge().mutex);
    return std::exchange(TheBridge().inbox, {});
}

void Deliver() {
    for (const Message& message : TakeInbox()) {
        if (const auto receiver = TheBridge().receivers[message.method]) {
            Guard(message.method, [&] { receiver(message.argument); });
        } else {
            Log::Error("The host called {0}, which nothing receives", message.method);
        }
    }
}

}  // namespace

void SetHost(std::shared_ptr<IHost> host) {
    TheBridge().host = std::move(host);
}

bool HasHost() {
    return TheBridge().host != nullptr;
}

std::shared_ptr<IHost> GetHost() {
    return TheBridge().host;
}

std::string Call(std::string_view method, const std::string& argument) {
    const std::shared_ptr<IHost> host = TheBridge().host;
    if (!host) {
        throw Error(Format("There is no host to take the call {0}", method));
    }
    return host->Call(method, argument);
}

void Expose(const std::string& method, Action<const std::string&> receiver) {
    TheBridge().receivers[method] = std::move(receiver);
    // `Reset` leaves this flag set, because `Deliver` stays hooked and a second hook would only
    // run it twice a frame.
    if (!std::exchange(TheBridge().isListening, true)) {
        Input::OnFrame().Add(nullptr, Deliver);
    }
}

void Send(std::string method, std::string argument) {
    const std::scoped_lock lock(TheBridge().mutex);
    TheBridge().inbox.push_back({std::move(method), std::move(argument)});
}

void Reset() {
    TheBridge().host = nullptr;
    TheBridge().receivers.clear();
    const std::scoped_lock lock(TheBridge().mutex);
    TheBridge().inbox.clear();
}

}  // namespace wm::HostBridge
