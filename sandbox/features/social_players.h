#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sandbox/server/game_server.h"

namespace MSG {
struct MsgFriendBaseInfo;
struct MsgTalkPlayerInfo;
}  // namespace MSG

namespace wm::sandbox {

class Role;

/// Anyone whom the friends and the chat can name: a role, or one of the wanderers, who are always online and
/// answer by themselves.
struct SocialPlayer {
    std::uint64_t id = 0;
    std::string name;
    std::uint32_t lv = 1;
    std::uint32_t headImage = 1;
    bool isOnline = false;
    /// When he last left, kept while he is online.
    std::uint32_t offlineTime = 0;

    /// Empty for a wanderer.
    Ref<Role> role;
};

std::optional<SocialPlayer> FindSocialPlayer(GameServer& server, std::uint64_t id);

/// By the exact name, as a search asks.
std::optional<SocialPlayer> FindSocialPlayerByName(GameServer& server, std::string_view name);

/// Every wanderer, then every other role.
List<SocialPlayer> AllSocialPlayers(GameServer& server);

SocialPlayer SelfOf(Session& session);

Ref<MSG::MsgFriendBaseInfo> BaseInfoOf(const SocialPlayer& player);
Ref<MSG::MsgTalkPlayerInfo> TalkInfoOf(const SocialPlayer& player);

}  // namespace wm::sandbox
