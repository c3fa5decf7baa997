/*
 * Sends requests to the web back end and turns each answer into a text or an image. A text request
 * goes out as an encrypted JSON object, and its answer runs through ReadReply and DecryptBody; an
 * image request goes out as plain form fields and ends in ReadImage. Failed responses are logged
 * here and reach the caller as an empty result or through the fail callback.
 */
#include "login/web/dov_http_mgr.h"

#include <nlohmann/json.hpp>

#include "config/msg_cfg_tool.h"
#include "core/aes.h"
#include "core/client_config.h"
#include "core/co_delegator.h"
#include "core/debug_log.h"
#include "core/json_tool.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

constexpr float kConnectSeconds = 8;
constexpr float kRequestSeconds = 12;
constexpr float kImageSeconds = 5;

std::string EncryptBody(const WebParams& params) {
    Json object = Json::object();
    for (const auto& [key, value] : params) {
        object[key] = value;
    }
    const ClientConfig& config = ClientConfig::Current();
    return AES::Encrypt(JsonTool::Write(object), config.cipherKey, config.cipherIv);
}

std::string DecryptBody(const std::string& body) {
    const ClientConfig& config = ClientConfig::Current();
    try {
        // An empty body skips the decryption and is passed on as empty text, which is not yet a
        // failure.
        return body.empty() ? body : AES::Decrypt(body, config.cipherKey, config.cipherIv);
    } catch (const std::exception& error) {
        // The back end may answer in the clear. The body itself may hold a token, so only its size is told.
        Log::Debug("A back-end body of {0} bytes is read in the clear: {1}", body.size(), error.what());
        return body;
    }
}

void LogNoResponse(const std::string& url) {
    DebugLog::LogError(MsgCfgTool::GetMessage("DovHttpMgr_0") + url);
}

std::optional<std::string> ReadReply(const std::string& url, const HttpResponse& response) {
    // Only a good response gives a text, even if an empty one; the other branches log and end in
    // no value, so callers can tell an empty answer from a failed request.
    if (response.Ok()) {
        return DecryptBody(response.body);
    }
    if (response.IsNetworkError()) {
        LogNoResponse(url);
    } else {
        DebugLog::LogErrorFormat("http fail error code: {0} code desc: {1}", response.status,
                                 response.statusText);
    }
    return std::nullopt;
}

Ref<Texture> ReadImage(const std::string& url, const HttpResponse& response) {
    Ref<Texture> texture;
    if (response.Ok()) {
        // The texture is assigned only when both decoding and conversion finish, so damaged image
        // data leaves it empty.
        Guard(url, [&] { texture = Texture::FromImage(Image::Decode(response.body)); });
    } else if (response.IsNetworkError()) {
        LogNoResponse(url);
    } else {
        DebugLog::LogError(MsgCfgTool::GetMessage("_QNHttpPostMgr_1") + response.statusText);
    }
    return texture;
}

}  // namespace

void DovHttpMgr::RequestString(const std::string& url, const WebParams& params,
                               Action<const std::optional<std::string>&> onFinish,
                               HttpRequest::Method method) {
    HttpRequest request;
    request.url = url;
    request.method = method;
    request.headers.push_back({"Content-Type", "application/json; charset=UTF-8"});
    request.timeout = kRequestSeconds;
    request.connectTimeout = kConnectSeconds;
    if (!Guard("DovHttpMgr", [&] { request.body = EncryptBody(params); })) {
        // The failure goes out through DelayFrameAction instead of a direct call, so onFinish does
        // not run before this method has returned.
        CoDelegator::DelayFrameAction([onFinish] { onFinish(std::nullopt); });
        return;
    }
    // The url parameter refers to the caller's text, so the handler captures a copy that is still
    // there when the answer comes.
    Http::Send(std::move(request),
               [url, onFinish](const HttpResponse& response) { onFinish(ReadReply(url, response)); });
}

void DovHttpMgr::RequestString(const std::string& url, const WebParams& params,
                               Action<const std::string&> onFinish, Action<> failCallback) {
    // Three arguments select the overload above, with Post as its default method.
    RequestString(url, params, [url, onFinish, failCallback](const std::optional<std::string>& text) {
        if (text && !text->empty()) {
            onFinish(*text);
            return;
        }
        DebugLog::LogError(MsgCfgTool::GetMessage("QNSDKAPIPayMgr_11") + url +
                           MsgCfgTool::GetMessage("DovHttpMgr_5"));
        failCallback();
    });
}

void DovHttpMgr::RequestTexture2D(const std::string& url, const WebParams& params,
                                  Action<Ref<Texture>> onFinish, HttpRequest::Method method) {
    HttpFields fields;
    for (const auto& [key, value] : params) {
        fields.push_back({key, value});
    }
    HttpRequest request = HttpRequest::Form(url, fields);
    // Set after Form has built the request, so that the caller's method is the one that counts.
    request.method = method;
    request.timeout = kImageSeconds;
    Http::Send(std::move(request),
               [url, onFinish](const HttpResponse& response) { onFinish(ReadImage(url, response)); });
}

}  // namespace wm
