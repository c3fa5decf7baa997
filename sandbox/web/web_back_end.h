#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/json_tool.h"
#include "login/web/web_params.h"
#include "sandbox/http/http_host.h"
#include "sandbox/web/accounts.h"
#include "sandbox/web/role_reports.h"

namespace wm::sandbox {

/// What the web back end answers.
struct WebSettings {
    struct Announcement {
        std::string title;
        std::string content;
        int type = 0;
    };

    struct Server {
        int id = 0;
        std::string name;

        /// Idle, busy, full or offline: 0 to 3.
        int state = 0;
        bool isRecommended = false;

        /// 0 stands for `gatePort`.
        int port = 0;
    };

    static List<Announcement> SampleAnnouncements();
    static List<Server> SampleServers();

    int clientState = 0;

    /// Empty stands for the back end's own address.
    std::string backEndUrl;
    int languageCode = 10;
    std::string resUrl;

    std::string latestVersion = "1.0.0";
    int updateTag = 0;
    int resNumber = 1;
    std::string downloadUrl = "https://example.org/wildmere";

    /// When it is not empty, the channel is closed for this reason.
    std::string channelClosedMessage;

    int loginPort = 0;
    int gatePort = 0;
    List<Announcement> announcements = SampleAnnouncements();
    List<Server> servers = SampleServers();
    List<std::string> giftCodes = {"WELCOME"};
};

/// The web back end, with every endpoint. Callable from any thread. An endpoint is named by the last part of
/// its path, such as "version".
class WebBackEnd {
public:
    /// Get the request's parameters, on one of the back end's threads.
    using Listener = std::function<void(const WebParams&)>;

    /// Without a file for the role reports, they last as long as this object.
    WebBackEnd(Accounts& accounts, std::string cipherKey, std::string cipherIv,
               std::filesystem::path roleReportsFile = {});

    std::string Url() const { return host.Url(); }
    void Configure(const std::function<void(WebSettings&)>& change);

    /// What the channel's store does once the player has paid. False for an unknown or a paid order.
    bool PayOrder(const std::string& orderNo);

    /// For the game server, which hands out the goods.
    void OnOrderPaid(Listener listener);
    void OnGiftCode(Listener listener);

    /// Makes an endpoint answer this text, encrypted, whatever it is; nothing restores its own answer.
    void Override(const std::string& endpoint, std::optional<std::string> text);

    /// The parameters that an endpoint has been sent.
    List<WebParams> Requests(const std::string& endpoint) const;

    /// For faults.
    HttpHost& Host() { return host; }

private:
    WebReply Serve(const WebRequest& request);
    WebParams Decrypt(const WebRequest& request) const;

    /// The reply's data. Nothing for an unknown endpoint.
    std::optional<Json> Answer(const std::string& endpoint, const WebParams& params);
    std::optional<Json> FixedAnswer(const std::string& endpoint) const;
    Json Describe(const WebSettings::Server& server, const std::string& accountId) const;
    Json PlayerServers(const WebParams& params) const;
    Json AreaServers(const WebParams& params) const;
    Json VerifyAccount(const WebParams& params);
    Json RedeemGiftCode(const WebParams& params);

    Accounts& accounts;
    std::string cipherKey;
    std::string cipherIv;
    WebSettings settings;
    std::map<std::string, std::string> overrides;

    RoleReports roles;
    std::map<std::string, WebParams> openOrders;
    int orderCount = 0;
    Listener onOrderPaid;
    Listener onGiftCode;
    HttpHost host;
};

}  // namespace wm::sandbox
