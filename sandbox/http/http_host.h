#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"

namespace wm::sandbox {

struct WebRequest {
    std::string method;
    std::string path;

    /// Those of the query and of a posted form, decoded.
    OrderedMap<std::string, std::string> fields;

    /// Their names in lower case.
    OrderedMap<std::string, std::string> headers;
    std::string body;
};

struct WebReply {
    static constexpr int kNotFound = 404;

    std::string body;
    int status = 200;
    std::string contentType = "application/octet-stream";
};

enum class WebFault : int {
    /// Status 503.
    Refuse,
    /// No answer until the faults are cleared.
    Stall,
    /// The right length, with wrong bytes in the middle.
    Corrupt,
    /// Half of the body, as if that were all.
    Truncate,
    /// The connection ends half-way through the body.
    Drop
};

/// An HTTP server on a free loopback port, listening for as long as it lives. Callable from any thread.
/// Handlers run on its own threads, one at a time; keep the host as the last member of the class that they
/// use.
class HttpHost {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    static constexpr int kAlways = -1;

    HttpHost();
    ~HttpHost();

    /// "http://127.0.0.1:<port>", without a slash at the end.
    std::string Url() const;

    /// Answers GET and POST for the paths that begin with `pathPrefix`. The longest prefix wins, and the same
    /// one replaces its handler. An error in a handler is logged and answered with status 500.
    void Route(const std::string& pathPrefix, Handler handler);

    /// Runs `action` while no handler does. Not for use inside a handler.
    void Run(const std::function<void()>& action);

    /// Spoils the next `times` answers to paths that contain `pathPart`.
    void SetFault(WebFault fault, std::string pathPart = {}, int times = kAlways);

    /// Spoils the answer to one request, counted from 1 as in `Requests`.
    void SetFaultAt(WebFault fault, int requestNumber);
    void ClearFaults();
    bool IsStalling() const;

    /// What has been asked for lately, of the paths that contain `pathPart`.
    List<WebRequest> Requests(std::string_view pathPart = {}) const;
    void ClearRequests();

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace wm::sandbox
