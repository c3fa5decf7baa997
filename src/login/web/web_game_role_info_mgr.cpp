/*
 * Posts the role to the back end when the player enters the main game and again when level, name,
 * head image or VIP changes. Init hooks the events and Release unhooks them. The change events
 * pass through OnRoleChanged, which drops them until OnEnterMainGame has set isEnterWorld; a
 * disconnect clears that flag again. Each report carries the whole role, whatever the reason for
 * it.
 */
#include "login/web/web_game_role_info_mgr.h"

#include "activities/vip/vip_mgr.h"
#include "app/game_data_center.h"
#include "app/game_process_mgr.h"
#include "app/trvx_process_mgr.h"
#include "core/debug_log.h"
#include "core/local_save.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/reported_role.h"
#include "login/web/web_replies.h"
#include "login/web/web_req_mgr.h"
#include "net/net_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(WebGameRoleInfoMgr);

void WebGameRoleInfoMgr::Init() {
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &WebGameRoleInfoMgr::OnEnterMainGame);
    TRVXProcessMgr::Instance().OnEnterMainGameAction.Add(this, &WebGameRoleInfoMgr::OnEnterMainGame);
    PlayerMgr& player = PlayerMgr::Instance();
    // The event's argument is ignored, because SyncPlayerinfoToWeb reads the current values
    // itself.
    player.OnPlayerChangeLvAction.Add(this, [this](auto) { OnRoleChanged(eRoleReportType::Level); });
    player.OnChangeNameResAction.Add(this, [this](auto) { OnRoleChanged(eRoleReportType::Name); });
    player.OnChangeHeadImageResAction.Add(this, [this](auto) { OnRoleChanged(eRoleReportType::HeadImage); });
    VipMgr::Instance().OnVipChangeAction.Add(this, [this] { OnRoleChanged(eRoleReportType::Vip); });
    NetMgr::Instance().OnDisconnectAction.Add(this, [this] { isEnterWorld = false; });
}

// Must mirror Init: an event added there needs its removal here, or its handler, which holds this,
// would still run after the release.
void WebGameRoleInfoMgr::Release() {
    GameProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
    TRVXProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
    PlayerMgr::Instance().OnPlayerChangeLvAction.RemoveAll(this);
    PlayerMgr::Instance().OnChangeNameResAction.RemoveAll(this);
    PlayerMgr::Instance().OnChangeHeadImageResAction.RemoveAll(this);
    VipMgr::Instance().OnVipChangeAction.RemoveAll(this);
    NetMgr::Instance().OnDisconnectAction.RemoveAll(this);
}

void WebGameRoleInfoMgr::OnEnterMainGame() {
    isEnterWorld = true;
    SyncPlayerinfoToWeb(eRoleReportType::EnterWorld);
}

void WebGameRoleInfoMgr::OnRoleChanged(eRoleReportType type) {
    // Changes that arrive before entry are not queued; the EnterWorld report, sent with the values
    // of that moment, covers them.
    if (isEnterWorld) {
        SyncPlayerinfoToWeb(type);
    }
}

void WebGameRoleInfoMgr::SyncPlayerinfoToWeb(eRoleReportType type) {
    const ReportedRole role = ReportedRole::Current();
    const std::string webAccountId = LocalSave::GetString(LocalSaveDef::WEB_ACCOUNTID);
    const std::uint64_t gameAccountId = GameDataCenter::Instance().GameInfo().AccountId();
    if (role.name.empty() || webAccountId.empty() || gameAccountId == 0) {
        return;
    }
    DebugLog::LogFormat("SYNCTOWEB TYPE {0}: webAccountId {1} game_account_id {2} playerlv {3}",
                        static_cast<int>(type), webAccountId, gameAccountId,
                        PlayerMgr::Instance().GetLevel());
    const auto server = LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->GetSelectGateServerInfo();
    if (!server) {
        return;
    }
    WebParams params = ChannelParams();
    // The reason goes out as its number, so a change of name is sent as "5"; renumbering
    // eRoleReportType changes what the back end receives.
    params.Set("type", std::to_string(static_cast<int>(type)));
    params.Set("accountId", webAccountId);
    params.Set("serverId", std::to_string(server->id));
    params.Set("playerId", std::to_string(role.id));
    params.Set("playerHeadId", std::to_string(role.headId));
    params.Set("playerName", role.name);
    params.Set("playerLevel", std::to_string(role.level));
    params.Set("playerVip", std::to_string(VipMgr::Instance().GetCurVipType()));
    // No callback is given, so the reply is neither parsed nor logged, and a refusal shows the
    // player no box.
    WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_GameRoleInfo, params);
}

}  // namespace wm
