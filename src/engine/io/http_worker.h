#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "engine/io/http.h"

namespace wm {

/// What the main thread and the worker share of one request.
struct HttpTransfer {
    HttpRequest request;

    /// The worker's until `ended` is set.
    HttpResponse response;
    std::atomic<bool> ended = false;
    std::atomic<bool> aborted = false;
    std::atomic<std::int64_t> receivedBytes = 0;
    std::atomic<std::int64_t> expectedBytes = 0;

    /// The main thread's: set when the call is done.
    std::optional<HttpResponse> delivered;
};

/// The thread that moves the bytes, so that a long frame neither slows a request nor times it out.
namespace HttpWorker {

void Start(std::shared_ptr<HttpTransfer> transfer);

/// Whether this thread is the one that moves the bytes.
bool IsWorkerThread();

/// Makes the worker notice aborted transfers.
void Wake();

/// Stalls until `condition` holds, which is asked whenever a transfer ends, or until the seconds have passed.
void WaitUntil(const std::function<bool()>& condition, std::optional<float> seconds = std::nullopt);

}  // namespace HttpWorker

}  // namespace wm
