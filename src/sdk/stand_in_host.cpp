/*
 * Plays the SDK host by posting the game's requests to a configured address and sending the texts
 * of the reply back through `HostBridge`. `Call` takes a request and returns at once; the outcome
 * arrives later, matched to it by the serial in its "callback" field. A purchase goes through
 * `AskToPay` first, and is forwarded only if the player agrees.
 */
#include "sdk/stand_in_host.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/client_config.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/io/http.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

constexpr char kPath[] = "/sdk";
constexpr int kBuyMainId = 3;
constexpr int kBuySubId = 2;
constexpr int kFailed = 1;
constexpr int kNoReply = -1;
constexpr float kSeconds = 10;

void Answer(int serial, int errorCode) {
    // A request with the serial -1 waits for no answer, so none is sent.
    if (serial != kNoReply) {
        HostBridge::Send("connectSDKToOriel",
                         JsonTool::Write({{"callback", serial}, {"errorcode", errorCode}, {"data", ""}}));
    }
}

/// The channel's texts for the game, in order; nothing for a reply that is not a list of texts.
std::optional<List<std::string>> TextsOf(const HttpResponse& response) {
    if (!response.Ok()) {
        return std::nullopt;
    }
    try {
        List<std::string> texts;
        // An element that is not a string throws, and the whole reply is discarded with the texts
        // already read. An empty list is a valid reply that sends nothing.
        for (const Json& text : JsonTool::Parse(response.body)) {
            texts.push_back(text.get<std::string>());
        }
        return texts;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void StandInHost::PlugInIfConfigured() {
    const std::string& configured = ClientConfig::Current().sdkHostUrl;
    if (!configured.empty() && !HostBridge::HasHost()) {
        HostBridge::SetHost(std::make_shared<StandInHost>(configured));
    }
}

std::string StandInHost::Call(std::string_view method, const std::string& argument) {
    if (method == "IsInstallApk") {
        // `SdkMgr::IsAndroidInstalledPackageName` takes this as not installed.
        return "0";
    }
    if (method != "connectOrielToSDK") {
        throw Error("The host has no method " + std::string(method));
    }
    const Json envelope = JsonTool::ParseObject(argument);
    const int serial = JsonTool::GetInt(envelope, "callback");
    // Main id 3 with sub id 2 is the request to buy goods. Its "data" is JSON written as text
    // inside the envelope, which is why it is parsed a second time.
    if (JsonTool::GetInt(envelope, "mainId") == kBuyMainId &&
        JsonTool::GetInt(envelope, "subId") == kBuySubId) {
        AskToPay(argument, JsonTool::ParseObject(JsonTool::GetString(envelope, "data")), serial);
    } else {
        Forward(url, argument, serial);
    }
    // Empty because the real answer comes through `HostBridge::Send`.
    return {};
}

void StandInHost::AskToPay(const std::string& envelope, const Json& goods, int serial) {
    const std::string text =
        Format("{0}\nPrice: {1}\n\nNothing is really charged.", JsonTool::GetString(goods, "gameProductName"),
               JsonTool::GetString(goods, "rmbMoney"));
    // The buttons capture copies of the address, envelope and serial and not `this`, so they still
    // work if the host object is gone. Cancelling answers with a failure, so that the game's
    // purchase does not stay open.
    MessageBoxUI::Instance().ShowMsgBoxUI(
        eMessageBoxType::eMBT_YesNo, "Stand-in payment", text, "Pay", "Cancel",
        [url = url, envelope, serial] { Forward(url, envelope, serial); },
        [serial] { Answer(serial, kFailed); });
}

void StandInHost::Forward(const std::string& url, const std::string& envelope, int serial) {
    HttpRequest request{.url = url + kPath,
                        .method = HttpRequest::Method::Post,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = envelope,
                        .timeout = kSeconds,
                        .connectTimeout = kSeconds};
    Http::Send(std::move(request), [serial](const HttpResponse& response) {
        std::optional<List<std::string>> texts = TextsOf(response);
        if (!texts) {
            Log::Warning("The stand-in channel did not answer");
            // Only a failure is answered with the serial from here. On success the channel's own
            // texts must name the request they belong to.
            Answer(serial, kFailed);
            return;
        }
        // Sent in the order of the list, each as a complete message.
        for (std::string& text : *texts) {
            HostBridge::Send("connectSDKToOriel", std::move(text));
        }
    });
}

}  // namespace wm
