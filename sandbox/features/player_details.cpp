/*
 * Answers a request for a player's card by finding who stands behind the requested id. A stored
 * role is looked for first, then a wanderer, then a ladder player, and the first match alone fills
 * the one reply that is sent at the end. An id that none of the three knows gets no reply at all.
 * For a stored role, the arena and league parts come from the same points and places that the
 * other features compute.
 */
#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "pvp/grades/pvp_grade_type.h"
#include "sandbox/features/arena.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/ladder_players.h"
#include "sandbox/features/league.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/settings.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"

namespace wm::sandbox {
namespace {

constexpr auto kArenaLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_Arena);
constexpr auto kPvpLeague = static_cast<std::uint32_t>(eGradeLeagueType::eGLT_PvpLeague);

// The same ladders as the modes' own windows and rank lists, for a mode that the role has reached; a new
// role's card shows the modes closed.
void DescribeModes(GameServer& server, Role& role, MSG::MsgProxyPlayerInfoRes& details) {
    // Ten points make one star and the rest is dropped: 47 points show as 4 stars. The arena gets
    // its points as they are.
    constexpr std::uint32_t kPointsPerStar = 10;
    details.arenaInfo->isSysOpen = HasReachedMode(server, role, kArenaLeague);
    if (details.arenaInfo->isSysOpen) {
        const std::uint32_t arenaPoints = RoleGradePoints(role, kArenaLeague);
        details.arenaInfo->rank = ArenaPlace(server, role);
        details.arenaInfo->point = arenaPoints;
    }
    details.pvpLeague->isSysOpen = HasReachedMode(server, role, kPvpLeague);
    if (details.pvpLeague->isSysOpen) {
        const std::uint32_t leaguePoints = RoleGradePoints(role, kPvpLeague);
        details.pvpLeague->rank = LeaguePlace(server, role);
        details.pvpLeague->star = leaguePoints / kPointsPerStar;
    }
}

void OnPlayerInfo(Session& session, const MSG::MsgProxyPlayerInfoReq& request) {
    RoleOf(session);
    GameServer& server = session.Server();
    MSG::MsgProxyPlayerInfoRes details;
    details.reqType = request.reqType;
    details.playerId = request.playerId;
    // Both parts must exist before `DescribeModes` runs, since it writes through them without a
    // check. A wanderer's card leaves them as they are made here.
    details.arenaInfo = MakeRef<MSG::MsgProxyPlayerArenaInfo>();
    details.pvpLeague = MakeRef<MSG::MsgProxyPlayerPvpLeagueInfo>();
    if (const Ref<Role> role = RoleStore::Of(server).Find(request.playerId)) {
        details.name = role->name;
        details.lv = role->level;
        details.roleType = static_cast<std::uint32_t>(role->sex);
        details.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role->avatar);
        details.headImage = role->headImage;
        DescribeModes(server, *role, details);
        details.personalNote = PersonalNoteOf(*role);
        // A stored role may belong to somebody who is away, so its online mark depends on finding
        // a live session. A wanderer has no such lookup and is shown as online.
        const Ref<Session> online = FindOnline(server, role->id);
        details.isOnLine = online != nullptr;
        details.teamPetInfos = TeamOf(*role);
        details.petDexNumber = ShownDexCount(role.Get(), role->id, role->level);
    } else if (const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(server, request.playerId)) {
        details.name = wanderer->name;
        details.lv = wanderer->playerLv;
        // The first two head pictures are a boy's and a girl's.
        details.headImage = details.roleType = wanderer->roletype;
        details.avatarInfo = wanderer->avatarInfo;
        details.isOnLine = true;
        details.teamPetInfos = WandererTeam(server, wanderer->id);
        // There is no role to pass for a wanderer, so the count has only the id and level to go
        // by.
        details.petDexNumber = ShownDexCount(nullptr, wanderer->id, wanderer->playerLv);
        details.personalNote = "Out for a stroll; say hello!";
    } else if (!DescribeLadderPlayer(session, request.playerId, details)) {
        return;
    }
    session.Send(MSG_PROXYPLAYER_INFO_RES, details);
}

WM_SANDBOX_HANDLER(MSG_PROXYPLAYER_INFO_REQ, OnPlayerInfo);

}  // namespace
}  // namespace wm::sandbox
