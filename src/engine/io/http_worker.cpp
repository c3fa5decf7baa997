/*
 * Runs all HTTP transfers on one background thread with libcurl's multi interface. The main thread
 * queues a transfer under the mutex and wakes the worker, which wraps it in an `Exchange` and
 * drives it until it finishes, fails or is aborted. `End` then detaches the handle, completes the
 * response, sets `ended` and notifies those who wait. The mutex guards the queue and the setting
 * of `ended`; the map of exchanges belongs to the worker thread alone and needs no lock. Progress
 * and aborts pass between the threads through atomics in the transfer.
 */
#include "engine/io/http_worker.h"

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::HttpWorker {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kIdleMilliseconds = 1000;
constexpr std::size_t kLargestBody = std::size_t{1} << 30;
constexpr int kFirstSuccessStatus = 200;
constexpr int kLastSuccessStatus = 299;

thread_local bool isWorkerThread = false;

// Rounds up, so that a tiny limit does not become 0, which libcurl takes as no limit of the
// caller's: 0.0004 seconds gives 1 millisecond, not 0.
long Milliseconds(float seconds) {
    return CeilToInt(seconds * 1000);
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    // The host stays null when the URL does not parse, which then counts as not loopback. An IPv6
    // host comes with its brackets.
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const std::string name = host ? host : "";
    curl_free(host);
    return name == "localhost" || name == "127.0.0.1" || name == "[::1]";
}

/// One transfer, as libcurl sees it.
class Exchange {
public:
    explicit Exchange(std::shared_ptr<HttpTransfer> shared) : transfer(std::move(shared)) {
        SetAddress(transfer->request);
        SetContent(transfer->request);
        Set(CURLOPT_TIMEOUT_MS, Milliseconds(transfer->request.timeout));
        Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(transfer->request.connectTimeout));
        // Keeps libcurl from using signals for time-outs, which is unsuitable in a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
    }

    Exchange(const Exchange&) = delete;

    ~Exchange() {
        // The handle goes first, since it refers to the header list, which libcurl does not copy.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURL* Easy() const { return easy; }
    bool Aborted() const { return transfer->aborted; }

    void End(CURLcode result) {
        HttpResponse& response = transfer->response;
        // This only means that a whole reply came. A 404 gets the error "HTTP 404 Not Found" but
        // keeps its status and body.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = static_cast<int>(status);
            if (status < kFirstSuccessStatus || status > kLastSuccessStatus) {
                response.error = Format("HTTP {0} {1}", status, response.statusText);
            }
        } else {
            // Replaces the whole response, so a partial body is dropped and the status is 0, which
            // makes it a network error.
            response = {.error = curl_easy_strerror(result)};
        }
        // Must come last: from here on the main thread may move the response away.
        transfer->ended = true;
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so the value must have the exact type
    // that the option expects: `long` for flags and numbers, `curl_off_t` for the large sizes.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy, option, value); }

    void SetAddress(const HttpRequest& request) {
        const bool isSecure = ToLower(request.url).starts_with("https:");
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began with https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        if (request.useHttp10) {
            Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        }
        if (IsLoopback(request.url)) {
            Set(CURLOPT_PROXY, "");
        }
    }

    void SetContent(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
        if (request.method == HttpRequest::Method::Post) {
            // The explicit size lets the body hold zero bytes. libcurl keeps only the pointer to
            // the body, so the request must stay unchanged until the transfer ends; the shared
            // transfer keeps it alive.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
        const Exchange& exchange = *static_cast<Exchange*>(self);
        std::string& body = exchange.transfer->response.body;
        if (body.size() + count > kLargestBody) {
            // Taking fewer bytes than offered makes libcurl fail the transfer, which reaches `End`
            // as an error. A body of exactly the limit still passes.
            return 0;
        }
        body.append(bytes, count);
        curl_off_t expected = 0;
        curl_easy_getinfo(exchange.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // libcurl gives -1 when the server named no length.
        exchange.transfer->expectedBytes = expected;
        exchange.transfer->receivedBytes = static_cast<std::int64_t>(body.size());
        return count;
    }

    // Keeps the "Not Found" of "HTTP/1.1 404 Not Found".
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self) {
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, and the text is taken from
            // 12 on. With no second space it is empty. After a redirect, the next status line
            // replaces this one.
            const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
            static_cast<Exchange*>(self)->transfer->response.statusText =
                afterStatus == line.npos ? "" : Trim(line.substr(afterStatus));
        }
        return count;
    }

    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

class Worker {
public:
    static Worker& Instance() {
        static Worker worker;
        return worker;
    }

    void Start(std::shared_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(transfer));
        Wake();
    }

    // Can be called from any thread. A wake-up sent while the worker is not polling makes its next
    // poll return at once, so none is lost.
    void Wake() { curl_multi_wakeup(multi); }

    void WaitUntil(const std::function<bool()>& condition, std::optional<float> seconds) {
        // `End` sets `ended` under this mutex, so a transfer cannot end unnoticed between the
        // check and the sleep. The condition runs with the mutex held and must not call `Start`.
        std::unique_lock lock(mutex);
        if (seconds) {
            someEnded.wait_for(lock, std::chrono::milliseconds(Milliseconds(*seconds)), condition);
        } else {
            someEnded.wait(lock, condition);
        }
    }

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Started last, since the thread uses `multi` from its first round.
        thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        stopping = true;
        Wake();
        // The multi handle may be cleaned up only after the thread has detached its exchanges and
        // stopped using it.
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Run() {
        isWorkerThread = true;
        while (!stopping) {
            BeginWaiting();
            DropAborted();
            int running = 0;
            curl_multi_perform(multi, &running);
            EndFinished();
            // Sleeps until a socket is ready, a libcurl timer is due, `Wake` is called or the idle
            // time is over.
            curl_multi_poll(multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        while (!exchanges.empty()) {
            End(exchanges.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    void BeginWaiting() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : std::exchange(waiting, {})) {
            auto exchange = std::make_unique<Exchange>(std::move(transfer));
            CURL* easy = exchange->Easy();
            curl_multi_add_handle(multi, easy);
            exchanges[easy] = std::move(exchange);
        }
    }

    void DropAborted() {
        for (auto next = exchanges.begin(); next != exchanges.end();) {
            // Steps on before `End` takes the entry out of the map, which would leave the iterator
            // invalid.
            const auto& [easy, exchange] = *next++;
            if (exchange->Aborted()) {
                End(easy, CURLE_ABORTED_BY_CALLBACK);
            }
        }
    }

    void EndFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            // Both values are copied into the call, because the message is no longer valid once
            // its handle is removed.
            End(message->easy_handle, message->data.result);
        }
    }

    void End(CURL* easy, CURLcode result) {
        curl_multi_remove_handle(multi, easy);
        // Declared before the lock, so that the exchange is destroyed after the mutex is released
        // and its clean-up holds up nobody.
        const auto ended = exchanges.extract(easy);
        const std::lock_guard lock(mutex);
        ended.mapped()->End(result);
        someEnded.notify_all();
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Exchange>> exchanges;
    std::mutex mutex;
    std::condition_variable someEnded;
    std::vector<std::shared_ptr<HttpTransfer>> waiting;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace

bool IsWorkerThread() {
    return isWorkerThread;
}

void Start(std::shared_ptr<HttpTransfer> transfer) {
    Worker::Instance().Start(std::move(transfer));
}

void Wake() {
    Worker::Instance().Wake();
}

void WaitUntil(const std::function<bool()>& condition, std::optional<float> seconds) {
    Worker::Instance().WaitUntil(condition, seconds);
}

}  // namespace wm::HttpWorker
