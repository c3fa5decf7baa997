/*
 * Answers the SDK requests of the game in place of a real SDK. `Call` takes a request, `OnRequest`
 * records it and chooses a planned reply or the usual one from `Answer`, and `SendToGame` returns
 * that under the request's serial number. Logouts, user switches and purchases are also pushed
 * without being asked for.
 */
#include "sandbox/sdk/sdk_host.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/package.h"
#include "sandbox/web/web_back_end.h"

namespace wm::sandbox {
namespace {

constexpr int kFailed = 1;
// The pushes carry these fixed numbers in `callback`, where a reply has the serial of its request.
constexpr int kLogoutPush = 600002;
constexpr int kResetLoginPush = 600003;
constexpr int kPurchasedPush = 600006;
constexpr char kStorageBytes[] = "8000000000";

/// The kinds that there is nothing to do for here: they only succeed.
const std::set<SdkKind> kAcknowledged = {kSdkInit, kSdkUpdate, kSdkGameEvent, {2, 8}, {3, 6},
                                         {5, 1},   {5, 2},     {5, 5},        {5, 8}};

void SendThroughBridge(std::string text) {
    HostBridge::Send("connectSDKToOriel", std::move(text));
}

Json DeviceConfig() {
    return {{"udid", "sandbox"},
            {"osVersion", Device::OperatingSystem()},
            {"language", Device::Locale()},
            {"totalMemory", std::to_string(Device::MemoryBytes())},
            {"numCores", Device::ProcessorCount()},
            {"isShowLoginBtn", true},
            {"clientVersion", Package::kVersionCode}};
}

Json AppInfo() {
    return {{"packageName", Package::kIdentifier},
            {"versionCode", std::to_string(Package::kVersionCode)},
            {"showVersion", Package::kVersionName}};
}

}  // namespace

SdkHost::SdkHost(WebBackEnd* backEnd, ToGame toGame)
    : backEnd(backEnd), toGame(toGame ? std::move(toGame) : SendThroughBridge) {}

// Returns an empty text for requests, since their replies go through `toGame` before this returns.
// Throws for a method that it does not know.
std::string SdkHost::Call(std::string_view method, const std::string& argument) {
    if (method == "IsInstallApk") {
        return argument == Package::kIdentifier ? "1" : "0";
    }
    if (method == "connectOrielToSDK") {
        OnRequest(JsonTool::ParseObject(argument));
    } else if (method == "SdkCallByOriel") {
        publisherTexts.push_back(argument);
    } else {
        throw Error("The host has no method " + std::string(method));
    }
    return {};
}

void SdkHost::Fail(SdkKind kind, std::string data) {
    // Replaces a plan for the same kind that has not been used yet.
    nextReplies[kind] = Reply{kFailed, std::move(data)};
}

void SdkHost::AnswerWith(SdkKind kind, std::string data) {
    nextReplies[kind] = Reply{0, std::move(data)};
}

void SdkHost::Stall(SdkKind kind) {
    // An entry without a reply means silence. No entry at all means the usual answer.
    nextReplies[kind] = std::nullopt;
}

void SdkHost::LogOut() {
    SendToGame(kLogoutPush, 0, "{}");
}

void SdkHost::SwitchUser(std::string newUserId) {
    // Changed before the push, so that a login made in response already gets the new user.
    userId = std::move(newUserId);
    SendToGame(kResetLoginPush, 0, "{}");
}

void SdkHost::SendToGame(int callback, int errorCode, const std::string& data) const {
    // `data` travels as a string, so JSON in it is parsed a second time by the receiver. A logout
    // has 600002 as `callback` and the text {} as `data`.
    toGame(JsonTool::Write({{"callback", callback}, {"errorcode", errorCode}, {"data", data}}));
}

List<std::string> SdkHost::Requests(SdkKind kind) const {
    const auto found = requests.find(kind);
    return found == requests.end() ? List<std::string>() : found->second;
}

void SdkHost::OnRequest(const Json& envelope) {
    const SdkKind kind{JsonTool::GetInt(envelope, "mainId"), JsonTool::GetInt(envelope, "subId")};
    const std::string data = JsonTool::GetString(envelope, "data");
    // Recorded before a reply is chosen, so stalled and failed requests are listed too.
    requests[kind].push_back(data);
    const int serial = JsonTool::GetInt(envelope, "callback");
    // A negative serial asks for no reply. Such a request leaves a planned reply in place for the
    // next one, and `Answer` does not run, so a purchase sent this way pays nothing.
    if (serial < 0) {
        return;
    }
    // `extract` removes the plan, so it serves one request. A planned reply also bypasses
    // `Answer`: a purchase made to fail never reaches the back end, and a planned exit does not
    // quit.
    const auto planned = nextReplies.extract(kind);
    const std::optional<Reply> reply =
        planned ? planned.mapped() : Answer(kind, data.empty() ? Json::object() : JsonTool::Parse(data));
    if (reply) {
        SendToGame(serial, reply->errorCode, reply->data);
    }
}

SdkHost::Reply SdkHost::Answer(SdkKind kind, const Json& payload) {
    if (kind == kSdkBuy) {
        return Buy(payload);
    }
    if (kind == kSdkExit) {
        Application::Quit();
        return {};
    }
    // The table is built anew for each request, because it depends on the payload and on public
    // members that may change between requests.
    if (const auto results = Results(payload); results.contains(kind)) {
        return {0, JsonTool::Write(results.at(kind))};
    }
    // The file services fail, and their failures carry the request's paths.
    return {kAcknowledged.contains(kind) ? 0 : kFailed, JsonTool::Write(payload)};
}

std::map<SdkKind, Json> SdkHost::Results(const Json& payload) const {
    // The login data is a JSON text inside the reply's own JSON text, so it needs a parse of its
    // own.
    const std::string loginData =
        JsonTool::Write({{"uid", userId}, {"accountid", userId}, {"token", sessionToken}});
    return {
        {{1, 1}, Json{{"language", Device::Locale()}, {"isLiuhai", 0}}},
        {{1, 4}, DeviceConfig()},
        {{1, 11}, Json{{"isHave", hasExitDialog ? 1 : 0}}},
        {{1, 13}, Json{{"isShow", 0}}},
        {{1, 14}, Json{{"sdkAdfrom", "sandbox"}}},
        {{2, 6}, Json{{"amount", 1}}},
        {{2, 7}, Json{{"msg", "My account"}, {"index", payload.value("index", 0) + 1}}},
        {{3, 1}, Json{{"isUsePlatformPayWnd", 0}}},
        {{3, 4}, Json{{"isHaveSDKShowPrice", 0}}},
        {{3, 5}, Json{{"sdkShowPrice", "Free"}}},
        {{3, 7}, Json{{"IsGetGameOrderId", 1}}},
        {{3, 8}, Json{{"IsGetSDKRechargeUrl", 0}}},
        {{5, 3}, Json{{"callbackId", payload.value("callbackId", 0)}}},
        {{5, 6}, Json{{"size", kStorageBytes}}},
        {{5, 7}, Json{{"size", kStorageBytes}}},
        {{5, 9}, AppInfo()},
        {kSdkLogin, Json{{"loginType", payload.value("loginType", 0)}, {"sdkLoginData", loginData}}},
        {{11, 2}, Json{{"BrantChannelId", channelId}}},
    };
}

SdkHost::Reply SdkHost::Buy(const Json& payload) {
    // Without a back end the purchase succeeds. When the back end turns the order down, the game
    // gets the error and no purchase push.
    if (backEnd && !backEnd->PayOrder(JsonTool::GetString(payload, "gameOrderId"))) {
        return {kFailed, ""};
    }
    // This push reaches the game before the reply to the request, which `OnRequest` sends after
    // this returns. The payload must have all four keys, as `at` throws for a missing one.
    SendToGame(kPurchasedPush, 0,
               JsonTool::Write({{"sdkProductId", payload.at("sdkProductId")},
                                {"rmbMoney", payload.at("rmbMoney")},
                                {"usMoney", payload.at("usMoney")},
                                {"sdkExtInfo", payload.at("gameextinfo")}}));
    return {};
}

}  // namespace wm::sandbox
