#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace wm {

/// Names with their values, in order.
using HttpFields = List<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method : int { Get, Post };

    /// A POST of "application/x-www-form-urlencoded" fields.
    static HttpRequest Form(std::string url, const HttpFields& fields);

    /// Only http and https. The server's certificate is always validated.
    std::string url;
    Method method = Method::Get;
    HttpFields headers;
    std::string body;

    /// Real seconds for the whole request, and for connecting; 0 sets no limit of its own.
    float timeout = 0;
    float connectTimeout = 0;
    bool useHttp10 = false;
};

struct HttpResponse {
    /// A whole reply with a 2xx status.
    bool Ok() const { return error.empty(); }

    /// No whole reply: no connection, a time-out, a refused certificate, an abort.
    bool IsNetworkError() const { return !Ok() && status == 0; }
    bool IsHttpError() const { return !Ok() && status != 0; }

    int status = 0;
    std::string statusText;
    std::string body;
    std::string error;
};

struct HttpTransfer;

/// A request under way. It goes on when the last `Ref` is dropped. Main thread only.
///
///     const auto call = Http::Send({.url = address, .timeout = 10});
///     co_await call->Done();
///     if (call->Response().Ok()) ...
class HttpCall {
public:
    using Handler = Action<const HttpResponse&>;

    HttpCall(std::shared_ptr<HttpTransfer> transfer, Handler onDone);

    bool IsDone() const;
    Wait Done() const;

    /// Throws until the call is done.
    const HttpResponse& Response() const;

    /// Stalls the thread until the request ends, and completes it: the handler runs inside this call.
    const HttpResponse& Block();

    /// Moves the body out of the response, for one that is too large to copy. Blocks like `Block`.
    std::string TakeBody();

    /// Ends the call at once as a network error. Its handler is not called.
    void Abort();

    std::int64_t ReceivedBytes() const;

    /// From 0 to 1; 0 while the size is unknown.
    float Progress() const;

    /// Runs the handler if the transfer has just ended. The frame loop calls it.
    void Poll();

private:
    std::shared_ptr<HttpTransfer> transfer;
    Handler onDone;
};

namespace Http {

/// The call completes in the input phase of a later frame.
Ref<HttpCall> Send(HttpRequest request, HttpCall::Handler onDone = {});

/// Reads a local file, such as one of the package, as if it were downloaded.
Ref<HttpCall> ReadLocal(const std::filesystem::path& file, HttpCall::Handler onDone = {});

/// The same into the storage of an earlier body, which spares a reader of many large files their pages.
Ref<HttpCall> ReadLocal(const std::filesystem::path& file, std::string storage,
                        HttpCall::Handler onDone = {});

/// How many calls are not done. A test's clock stands still while there are any.
int UnansweredCount();

/// Stalls until the next frame has a call to complete, or for that many real seconds at most.
void WaitForAnswer(float seconds);

/// "a=1&b=two+words".
std::string EncodeForm(const HttpFields& fields);

}  // namespace Http

}  // namespace wm
