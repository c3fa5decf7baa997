#pragma once

#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/io/http.h"

namespace wm {
inline namespace QNSDKFrameWork {

/// Form posts, in UTF-8.
class QNHttpPostMgr : public QNSingleton<QNHttpPostMgr> {
public:
    /// `downloadDoneDelegate` gets the body, or nothing on failure.
    void HttpPost(const std::string& reqUrl, const HttpFields& parameters,
                  Action<const std::optional<std::string>&> downloadDoneDelegate);

    /// Tries again at once after a failure or an empty body. Exactly one of the callbacks is called.
    void HttpPost(const std::string& reqUrl, const HttpFields& parameters,
                  Action<const std::string&> downloadDoneDelegate, Action<> failCallback, int retryTimes);

    /// Blocks, and throws on failure. The body goes in `requestEncoding`, named as ICU names encodings.
    HttpResponse CreatePostHttpResponse(const std::string& url, const HttpFields& parameters,
                                        std::optional<int> timeoutMilliseconds = {},
                                        const std::string& userAgent = {},
                                        const std::string& requestEncoding = "UTF-8",
                                        const HttpFields& cookies = {});

    std::string DefaultUserAgent = "Mozilla/4.0 (compatible)";
};

class QNHttpGetMgr : public QNSingleton<QNHttpGetMgr> {
public:
    /// Blocks, and throws on failure. Nothing for an empty address.
    std::optional<HttpResponse> CreateGetHttpResponse(const std::string& url, const HttpFields& parameters,
                                                      bool isApplicationJsonMode);
};

}  // namespace QNSDKFrameWork
}  // namespace wm
