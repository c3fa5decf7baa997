#include "protocol/world/player_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"

namespace wm::sandbox {
namespace {

void OnPlayerInfo(Session& session, const MSG::MsgProxyPlayerInfoReq& request) {
    RoleOf(session);
    GameServer& server = session.Server();
    MSG::MsgProxyPlayerInfoRes details;
    details.reqType = request.reqType;
    details.playerId = request.playerId;
    details.arenaInfo = MakeRef<MSG::MsgProxyPlayerArenaInfo>();
    details.pvpLeague = MakeRef<MSG::MsgProxyPlayerPvpLeagueInfo>();
    if (const Ref<Role> role = RoleStore::Of(server).Find(request.playerId)) {
        details.name = role->name;
        details.lv = role->level;
        details.roleType = static_cast<std::uint32_t>(role->sex);
        details.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role->avatar);
        details.headImage = role->headImage;
        details.isOnLine = FindOnline(server, role->id) != nullptr;
    } else if (const Ref<MSG::ProxyPlayerObject> wanderer = FindWanderer(server, request.playerId)) {
        details.name = wanderer->name;
        details.lv = wanderer->playerLv;
        // The first two head pictures are a boy's and a girl's.
        details.headImage = details.roleType = wanderer->roletype;
        details.avatarInfo = wanderer->avatarInfo;
        details.isOnLine = true;
    } else {
        return;
    }
    session.Send(MSG_PROXYPLAYER_INFO_RES, details);
}

WM_SANDBOX_HANDLER(MSG_PROXYPLAYER_INFO_REQ, OnPlayerInfo);

}  // namespace
}  // namespace wm::sandbox
