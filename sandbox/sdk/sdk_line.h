#pragma once

#include <functional>
#include <string>

#include "engine/base/list.h"
#include "sandbox/http/http_host.h"
#include "sandbox/sdk/sdk_host.h"

namespace wm::sandbox {

/// The SDK host for a client in another process. It posts each `connectOrielToSDK` text to `Url()` + "/sdk"
/// and gets back a JSON array: the texts for its `connectSDKToOriel`, in order.
class SdkLine {
public:
    static constexpr char kPath[] = "/sdk";

    explicit SdkLine(WebBackEnd& backEnd);

    std::string Url() const { return http.Url(); }

    /// Runs `action` while no request is handled, such as a test's `Fail`.
    void Run(const std::function<void(SdkHost&)>& action);

    /// For faults, and for what was asked.
    HttpHost& Host() { return http; }

private:
    WebReply Serve(const WebRequest& request);

    List<std::string> replies;
    SdkHost host;
    HttpHost http;
};

}  // namespace wm::sandbox
