/*
 * Sends form posts and plain gets in two styles. The `HttpPost` overloads return at once and
 * report through callbacks, the second adding retries on top of the first.
 * `CreatePostHttpResponse` and `CreateGetHttpResponse` block the calling thread through
 * `SendAndWait` and throw when the request fails.
 */
#include "sdk/util/qn_http_mgrs.h"

#include <unicode/ucnv.h>

#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm {
namespace {

constexpr float kPostSeconds = 5;
constexpr float kGetSeconds = 20;
constexpr float kMillisecondsPerSecond = 1000;

HttpResponse SendAndWait(HttpRequest request) {
    request.useHttp10 = ToLower(request.url).starts_with("https");
    HttpResponse response = Http::Send(std::move(request))->Block();
    if (!response.Ok()) {
        throw Error(response.error);
    }
    return response;
}

std::string ConvertFromUtf8(const std::string& text, const std::string& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    const auto size = static_cast<std::int32_t>(text.size());
    // The first call has no buffer and only measures. ICU reports an overflow for that, which is
    // expected here, so only other failures are errors. A two-byte "é" in UTF-8, for example,
    // needs one byte in ISO-8859-1.
    const std::int32_t needed =
        ucnv_convert(encoding.c_str(), "UTF-8", nullptr, 0, text.data(), size, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) {
        throw Error("The encoding \"" + encoding + "\" is unknown");
    }
    std::string converted(static_cast<std::size_t>(needed), '\0');
    // ICU does nothing when it is handed a status that already holds a failure, so the overflow
    // must be cleared before the real conversion.
    status = U_ZERO_ERROR;
    ucnv_convert(encoding.c_str(), "UTF-8", converted.data(), needed, text.data(), size, &status);
    // The buffer has no room for a terminating zero. ICU gives only a warning for that, which
    // `U_FAILURE` does not count.
    if (U_FAILURE(status)) {
        throw Error("The text cannot be written in \"" + encoding + "\"");
    }
    return converted;
}

std::string CookieHeader(const HttpFields& cookies) {
    List<std::string> pairs;
    for (const auto& [name, value] : cookies) {
        pairs.push_back(name + "=" + value);
    }
    // Cookies a=1 and b=2 become "a=1; b=2". Nothing is escaped, so a value must not contain a
    // semicolon.
    return Join(pairs, "; ");
}

}  // namespace

void QNHttpPostMgr::HttpPost(const std::string& reqUrl, const HttpFields& parameters,
                             Action<const std::optional<std::string>&> downloadDoneDelegate) {
    HttpRequest request = HttpRequest::Form(reqUrl, parameters);
    request.timeout = kPostSeconds;
    Http::Send(std::move(request), [downloadDoneDelegate](const HttpResponse& response) {
        if (!response.Ok()) {
            Log::Error(MsgCfgTool::GetMessage("_QNHttpPostMgr_1") + response.statusText);
        }
        // No value means the request failed. An empty body is still a value here, and it is up to
        // the caller to judge it.
        downloadDoneDelegate(response.Ok() ? std::optional(response.body) : std::nullopt);
    });
}

void QNHttpPostMgr::HttpPost(const std::string& reqUrl, const HttpFields& parameters,
                             Action<const std::string&> downloadDoneDelegate, Action<> failCallback,
                             int retryTimes) {
    // An empty body counts as a failure here. With `retryTimes` at 2 there are up to three posts,
    // each sent as soon as the one before has failed, and `failCallback` runs once after the last.
    // The arguments are captured as copies because the caller has returned by then; `this` must
    // outlive the posts.
    HttpPost(reqUrl, parameters, [=, this](const std::optional<std::string>& text) {
        if (text && !text->empty()) {
            downloadDoneDelegate(*text);
        } else if (retryTimes < 1) {
            failCallback();
        } else {
            HttpPost(reqUrl, parameters, downloadDoneDelegate, failCallback, retryTimes - 1);
        }
    });
}

HttpResponse QNHttpPostMgr::CreatePostHttpResponse(const std::string& url, const HttpFields& parameters,
                                                   std::optional<int> timeoutMilliseconds,
                                                   const std::string& userAgent,
                                                   const std::string& requestEncoding,
                                                   const HttpFields& cookies) {
    Log::Info("CreatePostHttpResponse url:{0}", url);
    if (url.empty()) {
        throw Error("The argument \"url\" is empty");
    }
    if (requestEncoding.empty()) {
        throw Error("The argument \"requestEncoding\" is empty");
    }
    HttpRequest request = HttpRequest::Form(url, parameters);
    request.body = ConvertFromUtf8(request.body, requestEncoding);
    // Converted to float before dividing, so 1500 milliseconds become 1.5 seconds and not 1.
    // Without a timeout the request gets 0.
    request.timeout = static_cast<float>(timeoutMilliseconds.value_or(0)) / kMillisecondsPerSecond;
    request.headers.push_back({"User-Agent", userAgent.empty() ? DefaultUserAgent : userAgent});
    if (!cookies.empty()) {
        request.headers.push_back({"Cookie", CookieHeader(cookies)});
    }
    return SendAndWait(std::move(request));
}

std::optional<HttpResponse> QNHttpGetMgr::CreateGetHttpResponse(const std::string& url,
                                                                const HttpFields& parameters,
                                                                bool isApplicationJsonMode) {
    if (url.empty()) {
        // An empty address gives no value, whereas a request that fails throws, so a caller has to
        // handle both.
        return std::nullopt;
    }
    HttpRequest request;
    // The "?" is added whenever there are parameters, so the address must not bring a query of its
    // own with them.
    request.url = parameters.empty() ? url : url + "?" + Http::EncodeForm(parameters);
    request.timeout = kGetSeconds;
    request.headers.push_back(
        {"Content-Type", isApplicationJsonMode ? "application/json" : "text/html;charset=UTF-8"});
    Log::Info(request.url);
    return SendAndWait(std::move(request));
}

}  // namespace wm
