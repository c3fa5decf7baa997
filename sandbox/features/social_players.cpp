#include "sandbox/features/social_players.h"

#include "protocol/activity/chat.pb.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/server/handlers.h"

namespace wm::sandbox {
namespace {

// When each role last left the world, by the server's clock. A player who is online keeps the time he last
// left, as the whisper list shows it for everyone.
struct Logouts {
    OrderedMap<std::uint64_t, std::uint32_t> times;
    // The wanderers never leave: they came when the server first named one.
    std::uint32_t wanderersCame = 0;
};

SocialPlayer FromRole(GameServer& server, const Ref<Role>& role) {
    const bool online = FindOnline(server, role->id) != nullptr;
    const std::uint32_t* left = server.State<Logouts>().times.Find(role->id);
    // A role not seen leaving since the server started was last seen when it was made.
    const std::uint32_t lastSeen = left ? *left : (role->createdAt != 0 ? role->createdAt : server.Now());
    return {role->id, role->name, role->level, role->headImage, online, lastSeen, role};
}

SocialPlayer FromWanderer(GameServer& server, const MSG::ProxyPlayerObject& wanderer) {
    Logouts& logouts = server.State<Logouts>();
    if (logouts.wanderersCame == 0) {
        logouts.wanderersCame = server.Now();
    }
    // The first two head pictures are a boy's and a girl's.
    return {wanderer.dbid,         wanderer.name, wanderer.playerLv, wanderer.roletype, true,
            logouts.wanderersCame, nullptr};
}

void NoteLogout(Session& session) {
    session.Server().State<Logouts>().times.Set(RoleOf(session).id, session.Server().Now());
}

WM_SANDBOX_HOOK(LeaveWorld, NoteLogout);

}  // namespace

std::optional<SocialPlayer> FindSocialPlayer(GameServer& server, std::uint64_t id) {
    if (const Ref<Role> role = RoleStore::Of(server).Find(id)) {
        return FromRole(server, role);
    }
    if (const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(server, id)) {
        return FromWanderer(server, *wanderer);
    }
    return std::nullopt;
}

std::optional<SocialPlayer> FindSocialPlayerByName(GameServer& server, std::string_view name) {
    for (const SocialPlayer& player : AllSocialPlayers(server)) {
        if (player.name == name) {
            return player;
        }
    }
    return std::nullopt;
}

List<SocialPlayer> AllSocialPlayers(GameServer& server) {
    List<SocialPlayer> players;
    for (const Ref<MSG::ProxyPlayerObject>& wanderer : AllWandererObjects(server)) {
        players.push_back(FromWanderer(server, *wanderer));
    }
    for (const Ref<Role>& role : RoleStore::Of(server).All()) {
        players.push_back(FromRole(server, role));
    }
    return players;
}

SocialPlayer SelfOf(Session& session) {
    return *FindSocialPlayer(session.Server(), RoleOf(session).id);
}

Ref<MSG::MsgFriendBaseInfo> BaseInfoOf(const SocialPlayer& player) {
    auto info = MakeRef<MSG::MsgFriendBaseInfo>();
    info->friendId = player.id;
    info->name = player.name;
    info->isOnline = player.isOnline;
    info->offlineTime = player.offlineTime;
    info->lv = player.lv;
    info->headImage = player.headImage;
    return info;
}

Ref<MSG::MsgTalkPlayerInfo> TalkInfoOf(const SocialPlayer& player) {
    auto info = MakeRef<MSG::MsgTalkPlayerInfo>();
    info->playerId = player.id;
    info->playerName = player.name;
    info->headImage = player.headImage;
    info->lv = player.lv;
    return info;
}

}  // namespace wm::sandbox
