/*
 * Registers C++ classes with the script engine, so that scripts can drive the cross-server league,
 * build its panels, fill the common PvP rank window and show hints. Each block ties a script name
 * to a member function, or to a lambda where the call needs adapting. The quoted names are what
 * scripts use: a C++ method can be renamed freely if its string stays, while a changed string
 * breaks the scripts that call it.
 */
#include "app/return_main_scene_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/scene/node.h"
#include "engine/script/script_class.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/guild/guild_gym.pb.h"
#include "protocol/guild/guild_info.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/cross_league/cross_serv_containers.h"
#include "pvp/cross_league/cross_serv_pvp_rank_ui.h"
#include "pvp/cross_league/cross_serv_pvp_result_ui.h"
#include "pvp/cross_league/cross_serv_reward_windows.h"
#include "pvp/ranks/common_pvp_rank_rows.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "ui/boxes/hints_ui.h"

// What the script library calls of the cross-server league, its rank windows and the common PvP rank window.
namespace wm {

WM_SCRIPT_CLASS(CrossPvpLeagueMgr) {
    type.Method("GetLeagueInfoSync", &CrossPvpLeagueMgr::GetLeagueInfoSync);
    type.Method("GetLeaguePoint", &CrossPvpLeagueMgr::GetLeaguePoint);
    type.Method("GetRankIndex", &CrossPvpLeagueMgr::GetRankIndex);
    type.Method("GetServerRankIndex", &CrossPvpLeagueMgr::GetServerRankIndex);
    type.Method("GetTeamPetList", &CrossPvpLeagueMgr::GetTeamPetList);
    type.Method("IsInSeasonTime", &CrossPvpLeagueMgr::IsInSeasonTime);
    type.Method("StartToMatch", &CrossPvpLeagueMgr::StartToMatch);
    type.Method("ShowFormation", &CrossPvpLeagueMgr::ShowFormation);
    type.Method("RuleDescReq", &CrossPvpLeagueMgr::RuleDescReq);
    // Registered as something to subscribe to, not to call, so scripts can react to updates of the
    // league's info.
    type.Subscribable("OnInfoUpdateAction", &CrossPvpLeagueMgr::OnInfoUpdateAction);
}

// The library's windows build the league's panels on nodes of their own.
WM_SCRIPT_CLASS(ICrossServBaseContainer) {
    type.Method("Refresh", &ICrossServBaseContainer::Refresh);
    type.Method("OnClose", &ICrossServBaseContainer::OnClose);
}

WM_SCRIPT_CLASS(CrossServPvpTabContainer) {
    // Scripts create the panel through this function, which passes their node to the constructor
    // and returns a counted reference. Refresh and OnClose are not repeated in this block, as they
    // are registered on ICrossServBaseContainer.
    type.Static("New", [](Handle<Node> node) { return MakeRef<CrossServPvpTabContainer>(node); });
}

WM_SCRIPT_CLASS(CrossServPvpMiddleContainer) {
    type.Static("New", [](Handle<Node> node) { return MakeRef<CrossServPvpMiddleContainer>(node); });
    type.Method("MatchReq", &CrossServPvpMiddleContainer::MatchReq);
}

WM_SCRIPT_CLASS(CrossServPvpPlayerInfoContainer) {
    type.Static("New", [](Handle<Node> node) { return MakeRef<CrossServPvpPlayerInfoContainer>(node); });
    type.Method("RefreshPet", &CrossServPvpPlayerInfoContainer::RefreshPet);
}

WM_SCRIPT_CLASS(CrossServPvpRecordContainer) {
    type.Static("New", [](Handle<Node> node) { return MakeRef<CrossServPvpRecordContainer>(node); });
}

WM_SCRIPT_CLASS(CrossServPvpResultUI) {
    type.Method("ShowUI", &CrossServPvpResultUI::ShowUI);
}

WM_SCRIPT_CLASS(CrossServRuleUI) {
    type.Method("ShowUI", &CrossServRuleUI::ShowUI);
}

WM_SCRIPT_CLASS(CommonPvpRankUI) {
    type.Method("ShowUI", &CommonPvpRankUI::ShowUI);
    type.Method("GetCurrentType", &CommonPvpRankUI::GetCurrentType);
    // Scripts address rows through the window: GetWidget, HideWidgetsFrom and Reposition are
    // registered here, while the calls that fill a row belong to CommonPvpRankItemWidget.
    type.Method("GetWidget", &CommonPvpRankUI::GetWidget);
    type.Method("HideWidgetsFrom", &CommonPvpRankUI::HideWidgetsFrom);
    type.Method("Reposition", &CommonPvpRankUI::Reposition);
}

WM_SCRIPT_CLASS(CommonPvpRankItemWidget) {
    type.Method("SetVisible", &CommonPvpRankItemWidget::SetVisible);
    // Refresh takes either one rank item or a gym member's three values, so its bare address would
    // be ambiguous. Each lambda picks one overload by its arguments and gives it a script name of
    // its own.
    type.Method("RefreshRankItem",
                [](CommonPvpRankItemWidget& row, const Ref<MSG::MsgRankItem>& item) { row.Refresh(item); });
    type.Method("RefreshGymMember",
                [](CommonPvpRankItemWidget& row, const Ref<MSG::MsgConsortiaGymMemberPoint>& point,
                   const Ref<MSG::MsgConsortiaMemberItemInfo>& member,
                   std::uint32_t rank) { row.Refresh(point, member, rank); });
}

WM_SCRIPT_CLASS(HintsUI) {
    // The lambdas fix the script's signature at a single string, whatever else the C++ methods may
    // accept. ShowByMsgId takes a message key, ShowString the text itself.
    type.Method("ShowByMsgId", [](HintsUI& hints, const std::string& key) { hints.ShowByMsgId(key); });
    type.Method("ShowString", [](HintsUI& hints, const std::string& text) { hints.ShowString(text); });
}

WM_SCRIPT_CLASS(ReturnMainSceneMgr) {
    type.Method("SetReturnMainSceneAction", &ReturnMainSceneMgr::SetReturnMainSceneAction);
}

}  // namespace wm
