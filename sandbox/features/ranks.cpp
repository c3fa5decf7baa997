#include "protocol/activity/rank.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/social_players.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role.h"

// The fight-power and dex lists, made of every role and wanderer, and the guilds' list, which has nobody
// since the sandbox keeps no guilds.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kFightPower = 1;
constexpr std::uint32_t kPetDex = 2;

/// The team that the player's card shows.
List<Ref<MSG::MsgPetInfo>> CardTeam(GameServer& server, const SocialPlayer& player, Role* role) {
    return role ? TeamOf(*role) : WandererTeam(server, player.id);
}

/// A role's dex is its own, as its trainer card counts it, and a wanderer's is made up from his level and id.
/// The power is that of the card's team.
std::uint32_t ValueOf(GameServer& server, std::uint32_t rankType, const SocialPlayer& player, Role* role) {
    if (rankType == kPetDex) {
        return ShownDexCount(role, player.id, player.lv);
    }
    return TeamFightPower(server, CardTeam(server, player, role));
}

Ref<MSG::MsgRankItem> RowOf(Session& session, std::uint32_t rankType, const SocialPlayer& player) {
    GameServer& server = session.Server();
    Role& self = RoleOf(session);
    const auto row = MakeRef<MSG::MsgRankItem>();
    row->playerId = player.id;
    row->playerName = player.name;
    row->playerLv = player.lv;
    row->playerHead = player.headImage;
    Role* role = player.role ? player.role.Get() : player.id == self.id ? &self : nullptr;
    row->valueNumber = ValueOf(server, rankType, player, role);
    if (role) {
        row->roleType = static_cast<std::uint32_t>(role->sex);
        row->avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role->avatar);
    } else if (const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(server, player.id)) {
        row->roleType = wanderer->roletype;
        row->avatarInfo = wanderer->avatarInfo;
    }
    // Beside the player on the podium stands the pet that leads the card's team.
    const List<Ref<MSG::MsgPetInfo>> team = CardTeam(server, player, role);
    if (!team.empty()) {
        row->petInfo = team.front();
    }
    return row;
}

void OnRankList(Session& session, const MSG::MsgRankRankListReq& request) {
    GameServer& server = session.Server();
    MSG::MsgRankRankListRes reply;
    reply.rankType = request.rankType;
    if (request.rankType != kFightPower && request.rankType != kPetDex) {
        session.Send(MSG_RANK_RANKLIST_RES, reply);
        return;
    }
    const Role& self = RoleOf(session);
    List<SocialPlayer> players = AllSocialPlayers(server);
    // A role that nobody has saved yet is still in his own list.
    if (players.FindAll([&self](const SocialPlayer& player) { return player.id == self.id; }).empty()) {
        players.push_back({self.id, self.name, self.level, self.headImage, true, 0, nullptr});
    }
    for (const SocialPlayer& player : players) {
        reply.rankItemList.push_back(RowOf(session, request.rankType, player));
    }
    reply.rankItemList.Sort(
        [](const auto& lhs, const auto& rhs) { return lhs->valueNumber > rhs->valueNumber; });
    for (int place = 0; place < reply.rankItemList.Count(); ++place) {
        const Ref<MSG::MsgRankItem>& row = reply.rankItemList[place];
        row->rankIndex = static_cast<std::uint32_t>(place) + 1;
        if (row->playerId == self.id) {
            reply.playerRankIndex = row->rankIndex;
            reply.playerRankValue = row->valueNumber;
        }
    }
    session.Send(MSG_RANK_RANKLIST_RES, reply);
}

void OnGuildRankList(Session& session, const MSG::MsgConsortiaRankListReq& request) {
    MSG::MsgConsortiaRankListRes reply;
    reply.page = request.page;
    reply.maxPage = 1;
    session.Send(MSG_CONSORTIA_RANKLIST_RES, reply);
}

WM_SANDBOX_HANDLER(MSG_RANK_RANKLIST_REQ, OnRankList);
WM_SANDBOX_HANDLER(MSG_CONSORTIA_RANKLIST_REQ, OnGuildRankList);

}  // namespace
}  // namespace wm::sandbox
