/*
 * Sends requests to the back end and unwraps the replies. Req adds the package fields and passes
 * the text that comes back to OnReply, which parses it, logs it with secrets masked and looks at
 * "code": anything but 0 is a refusal. The callback then gets a success flag and, if there is one,
 * a record whose getters return nothing when a member is missing or of another type.
 */
#include "login/web/web_req_mgr.h"

#include <nlohmann/json.hpp>

#include "core/debug_log.h"
#include "core/json_tool.h"
#include "engine/platform/package.h"
#include "login/web/dov_http_mgr.h"
#include "ui/boxes/confirm_box_ui.h"

namespace wm {
namespace {

void HideSecrets(Json& value) {
    if (!value.is_structured()) {
        return;
    }
    for (const auto& member : value.items()) {
        // The match is by exact name, at any depth and inside arrays. The whole value is replaced,
        // so {"data":{"token":"abc"}} is logged with "***" for the token.
        if (member.key() == "token" || member.key() == "sdkSecret") {
            member.value() = "***";
        } else {
            HideSecrets(member.value());
        }
    }
}

/// Nothing for a text that is no reply. Such a text is not logged, since its secrets cannot be told apart.
std::optional<Json> ParseReply(const std::string& text) {
    try {
        Json reply = JsonTool::ParseObject(text);
        // The results are dropped: reading both members here makes an unusable one fail inside the
        // try, since OnReply reads them again with no handler around it.
        JsonTool::GetInt(reply, "code");
        JsonTool::GetString(reply, "message");
        return reply;
    } catch (const Error& error) {
        DebugLog::LogFormat("The back end's reply of {0} bytes is unreadable: {1}", text.size(),
                            error.what());
        return std::nullopt;
    }
}

// Takes a copy, because the masking changes it and the callback still needs the real values.
void LogReply(Json reply) {
    HideSecrets(reply);
    Log::Debug(JsonTool::Write(reply));
}

void onCodeNoZero(const std::string& message, const WebReqMgr::Handler& callback) {
    // Holds its own copy of the callback, since the box can outlive this call.
    const Action<> fail = [callback] { callback(false, nullptr); };
    if (message.empty()) {
        fail();
    } else {
        ConfirmBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, "", message, "OK", "", fail);
    }
}

void OnReply(const std::optional<std::string>& text, const WebReqMgr::Handler& callback) {
    const std::optional<Json> reply = text ? ParseReply(*text) : std::nullopt;
    if (!reply) {
        callback(false, nullptr);
        return;
    }
    LogReply(*reply);
    const auto ret = MakeRef<WebReqRet>();
    ret->code = JsonTool::GetInt(*reply, "code");
    ret->message = JsonTool::GetString(*reply, "message");
    if (ret->code != 0) {
        onCodeNoZero(ret->message, callback);
        return;
    }
    const auto data = reply->find("data");
    if (data != reply->end() && data->is_object()) {
        ret->data = MakeRef<Json>(*data);
    }
    // A reply without "data" is still a success but comes with a null record. If "data" is there
    // but is no object, the record is passed with its own data empty.
    callback(true, data == reply->end() ? nullptr : ret);
}

}  // namespace

bool WebReqRet::IsContain(const std::string& name) const {
    return data && data->contains(name);
}

// A number sent as text, such as "9001", gives nothing here, unlike in the server lists, which
// convert it.
std::optional<int> WebReqRet::GetInt(const std::string& name) const {
    return IsContain(name) ? JsonTool::AsInt(data->at(name)) : std::nullopt;
}

std::optional<std::string> WebReqRet::GetString(const std::string& name) const {
    if (!IsContain(name) || !data->at(name).is_string()) {
        return std::nullopt;
    }
    return data->at(name).get<std::string>();
}

void WebReqMgr::Req(eWebPhpUrlType type, WebParams params, Handler callback) {
    Req(PhpUrlMgr::Instance().GetPhpUrl(type), std::move(params), std::move(callback));
}

void WebReqMgr::Req(const std::string& url, WebParams params, Handler callback) {
    params.Set("packageName", Package::kIdentifier);
    params.Set("packageVersion", Package::kVersionName);
    params.Set("packageVersionCode", std::to_string(Package::kVersionCode));
    Log::Debug("_reqParam {0}  packageVersion {1} packageVersionCode {2}", Package::kIdentifier,
               Package::kVersionName, Package::kVersionCode);
    if (url.empty()) {
        return;
    }
    DovHttpMgr::Instance().RequestString(url, params, [callback](const std::optional<std::string>& text) {
        if (callback) {
            OnReply(text, callback);
        }
    });
}

}  // namespace wm
