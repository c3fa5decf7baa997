#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/json_tool.h"
#include "engine/base/list.h"
#include "engine/platform/host_bridge.h"

namespace wm::sandbox {

class WebBackEnd;

/// A request kind of the SDK bridge: main id and sub id.
using SdkKind = std::pair<int, int>;

inline constexpr SdkKind kSdkInit{1, 2};
inline constexpr SdkKind kSdkUpdate{1, 3};
inline constexpr SdkKind kSdkExit{1, 10};
inline constexpr SdkKind kSdkBuy{3, 2};
inline constexpr SdkKind kSdkGameEvent{4, 5};
inline constexpr SdkKind kSdkLogin{11, 1};

/// Stands in for the application around the game, with an aggregator's SDK in it. Every login and purchase
/// succeeds unless a test says otherwise. One thread at a time.
///
///     HostBridge::SetHost(std::make_shared<SdkHost>(&webBackEnd));
class SdkHost : public IHost {
public:
    /// Takes the texts for the game's `connectSDKToOriel`.
    using ToGame = std::function<void(std::string)>;

    /// Purchases are reported to the back end, if there is one. By default the texts go through the bridge of
    /// this process.
    explicit SdkHost(WebBackEnd* backEnd = nullptr, ToGame toGame = nullptr);

    std::string Call(std::string_view method, const std::string& argument) override;

    /// Answers the next request of that kind with an error, with other data, or not at all.
    void Fail(SdkKind kind, std::string data = {});
    void AnswerWith(SdkKind kind, std::string data);
    void Stall(SdkKind kind);

    /// What the player can do inside the SDK.
    void LogOut();
    void SwitchUser(std::string newUserId);

    /// The payloads that the game has sent of a kind, as JSON texts.
    List<std::string> Requests(SdkKind kind) const;

    /// What the game has sent to a publisher with messages of its own. A test answers with
    /// `HostBridge::Send("Callback", text)`.
    const List<std::string>& PublisherTexts() const { return publisherTexts; }

    std::string userId = "sandbox-player";
    std::string sessionToken = "sandbox-session-token";
    int channelId = 1;
    bool hasExitDialog = false;

private:
    struct Reply {
        int errorCode = 0;
        std::string data;
    };

    void SendToGame(int callback, int errorCode, const std::string& data) const;
    void OnRequest(const Json& envelope);
    Reply Answer(SdkKind kind, const Json& payload);
    std::map<SdkKind, Json> Results(const Json& payload) const;
    Reply Buy(const Json& payload);

    WebBackEnd* backEnd;
    ToGame toGame;
    std::map<SdkKind, List<std::string>> requests;
    std::map<SdkKind, std::optional<Reply>> nextReplies;
    List<std::string> publisherTexts;
};

}  // namespace wm::sandbox
