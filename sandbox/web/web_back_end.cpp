#include "sandbox/web/web_back_end.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/aes.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::sandbox {
namespace {

constexpr std::string_view kApiPath = "/api/v1/";
constexpr char kLoopback[] = "127.0.0.1";
constexpr char kOwnAccountLoginType[] = "5000";
constexpr int kServersPerArea = 10;
constexpr int kRefused = 1;
constexpr int kBadRequest = 400;

/// Becomes a reply with a code other than 0, whose message the player reads.
class Refusal : public Error {
public:
    using Error::Error;
};

Json Announcements(const List<WebSettings::Announcement>& announcements) {
    Json list = Json::array();
    for (const auto& item : announcements) {
        list.push_back({{"title", item.title}, {"content", item.content}, {"type", item.type}});
    }
    return {{"annnouncements", list}};
}

}  // namespace

List<WebSettings::Announcement> WebSettings::SampleAnnouncements() {
    return {
        {"Welcome to Wildmere",
         "The ferry has docked and the meadows are wide open!\n\nMeet the villagers, befriend your first "
         "creature and see how far the trails will take the two of you.",
         1},
        {"A gift for newcomers",
         "Every journey is easier with a full satchel.\n\nRedeem the code WELCOME once you have arrived in "
         "the village.",
         2},
        {"About this world",
         "These servers run on your own computer. Your account and your role are saved here, and nothing "
         "is sent anywhere else.",
         0},
    };
}

List<WebSettings::Server> WebSettings::SampleServers() {
    return {{1, "Clover Vale", 0, true}, {2, "Heron Lake", 1}, {3, "Amber Ridge", 2}, {4, "Misty Fen", 3}};
}

WebBackEnd::WebBackEnd(Accounts& accounts, std::string cipherKey, std::string cipherIv,
                       std::filesystem::path roleReportsFile)
    : accounts(accounts),
      cipherKey(std::move(cipherKey)),
      cipherIv(std::move(cipherIv)),
      roles(std::move(roleReportsFile)) {
    host.Route(std::string(kApiPath), [this](const WebRequest& request) { return Serve(request); });
}

void WebBackEnd::Configure(const std::function<void(WebSettings&)>& change) {
    host.Run([&] { change(settings); });
}

bool WebBackEnd::PayOrder(const std::string& orderNo) {
    bool wasOpen = false;
    host.Run([&] {
        const auto order = openOrders.extract(orderNo);
        wasOpen = !order.empty();
        if (wasOpen && onOrderPaid) {
            onOrderPaid(order.mapped());
        }
    });
    return wasOpen;
}

void WebBackEnd::OnOrderPaid(Listener listener) {
    host.Run([&] { onOrderPaid = std::move(listener); });
}

void WebBackEnd::OnGiftCode(Listener listener) {
    host.Run([&] { onGiftCode = std::move(listener); });
}

void WebBackEnd::Override(const std::string& endpoint, std::optional<std::string> text) {
    host.Run([&] {
        overrides.erase(endpoint);
        if (text) {
            overrides[endpoint] = *text;
        }
    });
}

List<WebParams> WebBackEnd::Requests(const std::string& endpoint) const {
    List<WebParams> all;
    for (const WebRequest& request : host.Requests(std::string(kApiPath) + endpoint)) {
        all.push_back(Decrypt(request));
    }
    return all;
}

WebParams WebBackEnd::Decrypt(const WebRequest& request) const {
    const Json object = JsonTool::ParseObject(AES::Decrypt(request.body, cipherKey, cipherIv));
    WebParams params;
    for (const auto& member : object.items()) {
        params.Set(member.key(), member.value().get<std::string>());
    }
    return params;
}

WebReply WebBackEnd::Serve(const WebRequest& request) {
    const std::string endpoint = request.path.substr(kApiPath.size());
    if (overrides.contains(endpoint)) {
        return {AES::Encrypt(overrides[endpoint], cipherKey, cipherIv)};
    }
    Json reply = {{"code", 0}, {"message", ""}};
    try {
        const std::optional<Json> data = Answer(endpoint, Decrypt(request));
        if (!data) {
            return {"No such endpoint", WebReply::kNotFound};
        }
        reply["data"] = *data;
    } catch (const Refusal& refusal) {
        reply = {{"code", kRefused}, {"message", refusal.what()}};
    } catch (const std::exception& error) {
        return {error.what(), kBadRequest};
    }
    return {AES::Encrypt(JsonTool::Write(reply), cipherKey, cipherIv)};
}

std::optional<Json> WebBackEnd::Answer(const std::string& endpoint, const WebParams& params) {
    if (endpoint == "player-servers") {
        return PlayerServers(params);
    }
    if (endpoint == "servers") {
        return AreaServers(params);
    }
    if (endpoint.starts_with("account-")) {
        return VerifyAccount(params);
    }
    if (endpoint == "present-code") {
        return RedeemGiftCode(params);
    }
    if (endpoint == "role-info") {
        roles.Keep(params);
        return Json::object();
    }
    if (endpoint == "order") {
        const std::string orderNo = Format("WM{0:D6}", ++orderCount);
        openOrders[orderNo] = params;
        return Json{{"orderNo", orderNo}};
    }
    return FixedAnswer(endpoint);
}

std::optional<Json> WebBackEnd::FixedAnswer(const std::string& endpoint) const {
    const std::string& closed = settings.channelClosedMessage;
    const std::map<std::string, Json> answers = {
        {"client-state", Json{{"state", settings.clientState}}},
        {"backend-url", Json{{"backendUrl", settings.backEndUrl.empty() ? Url() : settings.backEndUrl}}},
        {"language", Json{{"languageCode", settings.languageCode}}},
        {"sdk-params", Json{{"gameId", "1"}, {"sdkSecret", "sandbox-sdk-secret"}}},
        {"res-url", Json{{"resUrl", settings.resUrl}}},
        {"version", Json{{"latestVersion", settings.latestVersion},
                         {"updateTag", settings.updateTag},
                         {"resNumber", settings.resNumber},
                         {"resUrl", settings.resUrl}}},
        {"download-url", Json{{"downloadUrl", settings.downloadUrl}}},
        {"check-channel", Json{{"status", closed.empty() ? 0 : 1}, {"message", closed}}},
        {"announcements", Announcements(settings.announcements)},
        {"login-server", Json{{"ip", kLoopback}, {"port", settings.loginPort}}},
        {"remotectrlhotchange", Json::object()},
    };
    const auto found = answers.find(endpoint);
    if (found == answers.end()) {
        return std::nullopt;
    }
    return std::make_optional(found->second);
}

Json WebBackEnd::Describe(const WebSettings::Server& server, const std::string& accountId) const {
    Json item = {{"id", server.id},
                 {"number", server.id},
                 {"name", server.name},
                 {"ip", kLoopback},
                 {"port", server.port != 0 ? server.port : settings.gatePort},
                 {"state", server.state},
                 {"isRecommended", server.isRecommended ? 1 : 0}};
    if (const WebParams* role = roles.Find(accountId, std::to_string(server.id))) {
        for (const char* key : {"playerLevel", "playerName", "playerHeadId", "playerVip"}) {
            item[key] = role->Get(key);
        }
    }
    return item;
}

Json WebBackEnd::PlayerServers(const WebParams& params) const {
    Json recent = Json::array();
    Json recommended = Json::array();
    for (const auto& server : settings.servers) {
        const Json item = Describe(server, params.Get("accountId"));
        if (item.contains("playerName")) {
            recent.push_back(item);
        }
        if (server.isRecommended) {
            recommended.push_back(item);
        }
    }
    return {{"serverCount", settings.servers.size()},
            {"recentServers", recent},
            {"recommendServers", recommended}};
}

Json WebBackEnd::AreaServers(const WebParams& params) const {
    const int area = Parse<int>(params.At("areaId"));
    List<WebSettings::Server> inArea = settings.servers.FindAll(
        [&](const auto& server) { return (server.id - 1) / kServersPerArea + 1 == area; });
    // Highest first, as the client expects: it turns the list round.
    inArea.Sort([](const auto& a, const auto& b) { return a.id > b.id; });
    Json servers = Json::array();
    for (const auto& server : inArea) {
        servers.push_back(Describe(server, params.Get("accountId")));
    }
    return {{"servers", servers}};
}

Json WebBackEnd::VerifyAccount(const WebParams& params) {
    std::optional<Accounts::Account> account;
    if (params.Get("loginType") == kOwnAccountLoginType) {
        const Json login = JsonTool::ParseObject(params.At("extraParams"));
        account = accounts.CheckPassword(JsonTool::GetString(login, "userName"),
                                         JsonTool::GetString(login, "userPassword"));
    } else if (!params.Get("token").empty()) {
        // There is no publisher to ask, so any token will do.
        account = accounts.OfChannelUser(params.Get("channelAccountId"));
    }
    if (!account) {
        throw Refusal("This account could not be verified.");
    }
    return {{"token", accounts.IssueToken(*account)}};
}

Json WebBackEnd::RedeemGiftCode(const WebParams& params) {
    if (std::ranges::count(settings.giftCodes, params.Get("presentCode")) == 0) {
        throw Refusal("There is no such gift code.");
    }
    if (onGiftCode) {
        onGiftCode(params);
    }
    return Json::object();
}

}  // namespace wm::sandbox
