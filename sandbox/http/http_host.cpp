/*
 * Answers HTTP requests: each is copied out of httplib's types, then recorded, matched to a fault
 * and handed to a route, all under the one mutex in `State`. Whatever goes through `Run` takes the
 * same mutex, so it never overlaps a handler, although httplib calls in on several threads. A
 * stalled request waits on `cleared`, which lets go of the mutex, so that other requests and
 * `ClearFaults` can go on meanwhile. Shutting down relies on that: stalled requests have to be
 * released before the listener can be joined.
 */
#include "sandbox/http/http_host.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/text.h"

namespace wm::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;
constexpr std::size_t kThreadCount = 4;
/// The requests kept for looking back at: the sandbox also serves long spells of play.
constexpr std::size_t kMostRequests = 2000;

// A negative `timesLeft` never runs down. A rule that has reached 0 stays in the list, passed
// over, until `ClearFaults`.
struct FaultRule {
    WebFault fault;
    std::string pathPart;
    int timesLeft;
};

WebRequest Translate(const httplib::Request& request) {
    WebRequest translated{.method = request.method, .path = request.path, .body = request.body};
    for (const auto& [name, value] : request.params) {
        translated.fields.Set(name, value);
    }
    // HTTP header names may come in any case; in lower case, a handler needs to look for one
    // spelling only.
    for (const auto& [name, value] : request.headers) {
        translated.headers.Set(ToLower(name), value);
    }
    return translated;
}

// Ten bytes give 10 / 3 = 3, so indexes 3 to 6 are inverted. With one or two bytes the division
// gives 0 and the whole body is inverted; an empty one stays as it is.
void CorruptMiddleThird(std::string& body) {
    for (std::size_t index = body.size() / 3; index < body.size() - body.size() / 3; ++index) {
        body[index] = static_cast<char>(~body[index]);
    }
}

void Send(WebReply reply, std::optional<WebFault> fault, httplib::Response& response) {
    response.status = reply.status;
    // Taken before the body is cut, because `Drop` still has to announce the full length.
    const std::size_t size = reply.body.size();
    if (fault == WebFault::Corrupt) {
        CorruptMiddleThird(reply.body);
    } else if (fault == WebFault::Truncate || fault == WebFault::Drop) {
        reply.body.resize(size / 2);
    }
    // For `Truncate` the length sent is that of the half, so the client sees a complete reply.
    if (fault != WebFault::Drop) {
        response.set_content(reply.body, reply.contentType.c_str());
        return;
    }
    // The header promises `size` bytes, the sink gets half of them, and returning false makes
    // httplib give up the connection. A body of 9 bytes is announced as 9 and ends after 4.
    response.set_content_provider(size, reply.contentType.c_str(),
                                  [half = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(half.data(), half.size());
                                      return false;
                                  });
}

}  // namespace

struct HttpHost::State {
    std::optional<WebFault> TakeFault(const std::string& path) {
        // Extracting removes the entry, so it strikes once. It goes before the rules and uses up
        // none of their turns.
        if (const auto numbered = numberedFaults.extract(requestCount)) {
            return numbered.mapped();
        }
        // The rule set first wins: one that is set for always hides later ones for the same paths.
        for (FaultRule& rule : faults) {
            if (rule.timesLeft != 0 && Contains(path, rule.pathPart)) {
                rule.timesLeft -= rule.timesLeft > 0 ? 1 : 0;
                return rule.fault;
            }
        }
        return std::nullopt;
    }

    WebReply Dispatch(const WebRequest& request) {
        // Backwards, a longer prefix comes before the shorter ones that it begins with.
        for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
            if (request.path.starts_with(route->first)) {
                // Stands as the answer if the handler throws, since the assignment inside `Guard`
                // is then never reached.
                WebReply reply{.status = kServerError};
                Guard("Sandbox " + request.path, [&] { reply = route->second(request); });
                return reply;
            }
        }
        return {.status = WebReply::kNotFound};
    }

    void Serve(const WebRequest& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // Counted before the fault is looked up, so that the first request is number 1. Dropping
        // old requests below leaves the number alone.
        ++requestCount;
        if (requests.size() > kMostRequests) {
            requests.pop_front();
        }
        const std::optional<WebFault> fault = TakeFault(request.path);
        if (fault == WebFault::Stall) {
            isStalling = true;
            // Compares a count, not `isStalling`: another request could stall and set the flag
            // again before this one wakes. Once released, the request is answered normally unless
            // the host is stopping.
            cleared.wait(lock, [this, before = clearCount] { return clearCount != before; });
        }
        // Read after the wait, so that a request released by the destructor gets a 503 and does
        // not reach a handler.
        const bool refuses = fault == WebFault::Refuse || isStopping;
        Send(refuses ? WebReply{.status = kUnavailable} : Dispatch(request), fault, response);
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;

    std::mutex mutex;
    std::condition_variable cleared;
    std::map<std::string, Handler> routes;
    List<FaultRule> faults;
    std::map<int, WebFault> numberedFaults;
    std::deque<WebRequest> requests;
    /// Since the last clearing, the dropped ones too: faults are set by this number.
    int requestCount = 0;
    int clearCount = 0;
    bool isStalling = false;
    bool isStopping = false;
};

HttpHost::HttpHost() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(Translate(request), response);
    };
    server.Get(".*", serve);
    server.Post(".*", serve);
    // A stalled request holds on to its thread: four of them leave none for a fifth until the
    // faults are cleared.
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    server.set_tcp_nodelay(true);
    // A connection kept alive would hold up the end of the server.
    server.set_keep_alive_max_count(1);
    state->port = server.bind_to_any_port(kLoopback);
    // Checked before the thread starts, as destroying a `std::thread` that can still be joined
    // would end the program.
    if (state->port < 0) {
        throw Error("The sandbox found no free port");
    }
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before this is lost.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

HttpHost::~HttpHost() {
    // Set before the faults are cleared, so that the requests which wake up already see it. The
    // listener's end waits for the worker threads, and one left stalling would block the join.
    Run([this] { state->isStopping = true; });
    ClearFaults();
    state->server.stop();
    state->listener.join();
}

std::string HttpHost::Url() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(state->port);
}

void HttpHost::Route(const std::string& pathPrefix, Handler handler) {
    const std::scoped_lock lock(state->mutex);
    state->routes[pathPrefix] = std::move(handler);
}

void HttpHost::Run(const std::function<void()>& action) {
    const std::scoped_lock lock(state->mutex);
    action();
}

void HttpHost::SetFault(WebFault fault, std::string pathPart, int times) {
    const std::scoped_lock lock(state->mutex);
    state->faults.push_back({fault, std::move(pathPart), times});
}

// A number that has already gone by does not strike unless `ClearRequests` starts the count again.
void HttpHost::SetFaultAt(WebFault fault, int requestNumber) {
    const std::scoped_lock lock(state->mutex);
    state->numberedFaults[requestNumber] = fault;
}

bool HttpHost::IsStalling() const {
    const std::scoped_lock lock(state->mutex);
    return state->isStalling;
}

void HttpHost::ClearFaults() {
    const std::scoped_lock lock(state->mutex);
    state->faults.clear();
    state->numberedFaults.clear();
    state->isStalling = false;
    // Raised under the lock and before the notification, as the waiting requests test it when they
    // wake.
    ++state->clearCount;
    state->cleared.notify_all();
}

List<WebRequest> HttpHost::Requests(std::string_view pathPart) const {
    const std::scoped_lock lock(state->mutex);
    List<WebRequest> found;
    for (const WebRequest& one : state->requests) {
        if (Contains(one.path, pathPart)) {
            found.push_back(one);
        }
    }
    return found;
}

// The next request is number 1 again. Numbered faults that are still pending stay, and count from
// this new start.
void HttpHost::ClearRequests() {
    const std::scoped_lock lock(state->mutex);
    state->requests.clear();
    state->requestCount = 0;
}

}  // namespace wm::sandbox
