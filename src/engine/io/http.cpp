/*
 * Hands HTTP requests to the worker thread and brings their replies back to the main thread.
 * `Send` and `ReadLocal` each make an `HttpTransfer` and register it with `OpenCalls`, which holds
 * a reference to the call until it is done. The worker fills `response` and sets `ended`; `Poll`
 * then moves that response into `delivered`, which marks the call as done, and runs the handler. A
 * local file skips the worker: its transfer has already ended when it is registered.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/io/files.h"
#include "engine/io/http_worker.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr int kStatusOk = 200;

/// Keeps the calls alive until they are done, and completes them in the input phase.
class OpenCalls : public Tracked {
public:
    // Never deleted, so the subscription made in the constructor cannot outlive its object.
    static OpenCalls& Instance() {
        static OpenCalls& instance = *new OpenCalls;
        return instance;
    }

    Ref<HttpCall> Add(const std::shared_ptr<HttpTransfer>& transfer, HttpCall::Handler onDone) {
        DropDone();
        entries.push_back({MakeRef<HttpCall>(transfer, std::move(onDone)), transfer});
        return entries.back().call;
    }

    int Count() {
        DropDone();
        return entries.Count();
    }

    // `WaitForAnswer` has this asked while the worker's mutex is held, so it must not start a
    // request, which takes the same mutex.
    bool AnyEnded() const {
        return entries.Any([](const Entry& entry) { return entry.transfer->ended.load(); });
    }

private:
    struct Entry {
        Ref<HttpCall> call;
        std::shared_ptr<HttpTransfer> transfer;
    };

    OpenCalls() { SceneLoop::On(SceneLoop::Phase::Input).Add(this, &OpenCalls::Complete); }

    void Complete() {
        // A copy, so that what a handler sends completes in a later frame.
        for (const Entry& entry : List(entries)) {
            Guard("HTTP reply", [&] { entry.call->Poll(); });
        }
        DropDone();
    }

    void DropDone() {
        entries.RemoveAll([](const Entry& entry) { return entry.call->IsDone(); });
    }

    List<Entry> entries;
};

std::string EscapeFormText(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) {
        throw Error("The form field is too long");
    }
    // A literal plus or percent sign is already escaped here, so "%20" can only stand for a space:
    // "a b+c" becomes "a%20b%2Bc" and then "a+b%2Bc".
    return ReplaceAll(escaped.get(), "%20", "+");
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
    return {.url = std::move(url),
            .method = Method::Post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Http::EncodeForm(fields)};
}

HttpCall::HttpCall(std::shared_ptr<HttpTransfer> transfer, Handler onDone)
    : transfer(std::move(transfer)), onDone(std::move(onDone)) {}

bool HttpCall::IsDone() const {
    return transfer->delivered.has_value();
}

Wait HttpCall::Done() const {
    // Holds the transfer itself, so that the wait stays valid after the call is gone.
    return Until([transfer = transfer] { return transfer->delivered.has_value(); });
}

const HttpResponse& HttpCall::Response() const {
    if (!IsDone()) {
        throw Error("The request has not been answered yet");
    }
    return *transfer->delivered;
}

const HttpResponse& HttpCall::Block() {
    // An aborted call is done although its transfer may not have ended, so it returns at once.
    if (!IsDone() && !transfer->ended) {
        HttpWorker::WaitUntil([this] { return transfer->ended.load(); });
    }
    Poll();
    return Response();
}

std::string HttpCall::TakeBody() {
    Block();
    // The call stays done with its status and error; taking the body a second time gives an empty
    // string.
    return std::exchange(transfer->delivered->body, {});
}

void HttpCall::Abort() {
    if (!IsDone()) {
        // Written to `delivered`, because the worker may still be filling `response`. The flag
        // must be set before the wake-up, or the worker could look too early and sleep on.
        transfer->delivered = {.error = "The request was aborted"};
        transfer->aborted = true;
        HttpWorker::Wake();
    }
}

std::int64_t HttpCall::ReceivedBytes() const {
    return transfer->receivedBytes;
}

float HttpCall::Progress() const {
    if (IsDone() && Response().Ok()) {
        return 1;
    }
    // Zero or negative while the length is unknown. A call that failed keeps the fraction it had
    // reached, such as 0.25 for 50 of 200 bytes.
    const std::int64_t expected = transfer->expectedBytes;
    return expected > 0 ? Clamp01(static_cast<float>(ReceivedBytes()) / static_cast<float>(expected)) : 0;
}

void HttpCall::Poll() {
    if (!IsDone() && transfer->ended) {
        // Filled before the handler runs, so that the handler can already use `Response` and
        // `TakeBody`. Emptying `onDone` first lets it run once and frees what it captured.
        transfer->delivered = std::move(transfer->response);
        std::exchange(onDone, {})(*transfer->delivered);
    }
}

Ref<HttpCall> Http::Send(HttpRequest request, HttpCall::Handler onDone) {
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and turn the rest into further header lines.
        // Checked before anything is started.
        if ((name + value).find_first_of("\r\n") != std::string::npos) {
            throw Error("An HTTP header holds a line break");
        }
    }
    const auto transfer = std::make_shared<HttpTransfer>();
    transfer->request = std::move(request);
    HttpWorker::Start(transfer);
    return OpenCalls::Instance().Add(transfer, std::move(onDone));
}

Ref<HttpCall> Http::ReadLocal(const std::filesystem::path& file, HttpCall::Handler onDone) {
    return ReadLocal(file, {}, std::move(onDone));
}

Ref<HttpCall> Http::ReadLocal(const std::filesystem::path& file, std::string storage,
                              HttpCall::Handler onDone) {
    const auto transfer = std::make_shared<HttpTransfer>();
    try {
        Files::ReadInto(file, storage);
        transfer->response = {.status = kStatusOk, .body = std::move(storage)};
    } catch (const Error& error) {
        transfer->response = {.error = error.what()};
    }
    transfer->receivedBytes = static_cast<std::int64_t>(transfer->response.body.size());
    // Set last, as the worker does, since `Poll` takes the response once it sees this. The handler
    // still waits for the input phase or `Block`.
    transfer->ended = true;
    return OpenCalls::Instance().Add(transfer, std::move(onDone));
}

int Http::UnansweredCount() {
    return OpenCalls::Instance().Count();
}

void Http::WaitForAnswer(float seconds) {
    if (UnansweredCount() > 0) {
        HttpWorker::WaitUntil([] { return OpenCalls::Instance().AnyEnded(); }, seconds);
    }
}

std::string Http::EncodeForm(const HttpFields& fields) {
    List<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(EscapeFormText(name) + "=" + EscapeFormText(value));
    }
    return Join(pairs, "&");
}

}  // namespace wm
