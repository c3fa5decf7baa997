/*
 * Connects the shared match and waiting windows to the cross-server league manager. Presses in the
 * match window are checked here and then sent as requests; the handlers store nothing, so figures
 * and teams are read from CrossPvpLeagueMgr at each refresh. The window's page index doubles as
 * the team index in requests and lookups. While waiting, search and cancel replies arrive through
 * the manager's events between Init and Release and are passed on to the script library.
 */
#include "pvp/cross_league/cross_pvp_league_handlers.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "hotupdate/il_object_model.h"
#include "pets/stats/pet_math.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_league_checks.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/league/pvp_league_match_widgets.h"
#include "social/player/player_grade_container.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// Looked up at run time, like the method names given to Invoke below, so the C++ compiler checks
// neither of them.
constexpr const char* kScriptLeague = "CrossPvpLeagueMgr";
// Only fills in the hint's text; the refusal itself tests for an empty list, so a new value here
// would not change the limit.
constexpr int kFewestPets = 1;

}  // namespace

void CrossPvpLeagueMatchHandler::Refresh() {
    refreshPlayerInfo();
    pvpMatchUI->GetCurPetTeamContainer()->Refresh();
    pvpMatchUI->GetAllPetContainer()->Refresh(true);
}

List<Ref<MSG::MsgPetInfo>> CrossPvpLeagueMatchHandler::GetTeamPetList(int teamIndex) {
    return CrossPvpLeagueMgr::Instance().GetTeamPetList(teamIndex);
}

void CrossPvpLeagueMatchHandler::OnStartMatchButtonClicked() {
    const List<Ref<MSG::MsgPetInfo>> pets = pvpMatchUI->GetCurTeamPetList();
    if (pets.empty()) {
        HintsUI::Instance().ShowByFormatMsgId("PvpLeagueMatchUI_PetMinNumber", kFewestPets);
        return;
    }
    // The checks return true to refuse, and || stops at the first refusal, so the skill check runs
    // only for a team that RefuseTeam lets through.
    if (CrossLeagueChecks::RefuseTeam(pets) || CrossLeagueChecks::RefuseInvalidSkill(pets)) {
        return;
    }
    CrossPvpLeagueMgr::Instance().StartSearchReq(static_cast<std::uint32_t>(pvpMatchUI->GetPageIndex()));
}

void CrossPvpLeagueMatchHandler::OnAddPet(Ref<MSG::MsgPetInfo> pet) {
    // With five pets the request goes out; with six it stops here with a hint.
    if (pvpMatchUI->GetCurTeamPetList().Count() >= CrossPvpLeagueMgr::kMaxTeamPets) {
        HintsUI::Instance().ShowByMsgId("ConsortiaBossBattleMatchHandler_3");
        return;
    }
    CrossPvpLeagueMgr::Instance().AddPetToTeamReq(static_cast<std::uint32_t>(pvpMatchUI->GetPageIndex()),
                                                  pet->petObjId);
}

void CrossPvpLeagueMatchHandler::OnRemovePet(Ref<MSG::MsgPetInfo> pet) {
    CrossPvpLeagueMgr::Instance().RemovePetFromTeamReq(static_cast<std::uint32_t>(pvpMatchUI->GetPageIndex()),
                                                       pet->petObjId);
}

void CrossPvpLeagueMatchHandler::refreshPlayerInfo() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& info = league.GetLeagueInfoSync();
    CommonUITool::SetPlayerHeadSprite(pvpMatchUI->playerHeadSprite, PlayerMgr::Instance().GetHeadImage());
    pvpMatchUI->winRateLabel->SetText(league.GetWinRateText());
    // Before the first info sync, and after a disconnect, there is no info and the wins read 0.
    pvpMatchUI->windNumberLabel->SetText(std::to_string(info ? info->winNumber : 0));
    const List<Ref<MSG::MsgPetInfo>> team = GetTeamPetList(pvpMatchUI->GetPageIndex());
    pvpMatchUI->fightPowerLabel->SetText(std::to_string(PetMath::GetFightPowerPyPetList(team)));
    // The cross-server league shows no grade here.
    pvpMatchUI->playerGradeContainer->SetVisible(false);
}

void CrossPvpLeagueWaitingHandler::Init() {
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    league.OnSearchResAction.Add(this, &CrossPvpLeagueWaitingHandler::OnSearchResAction);
    league.OnCancelResAction.Add(this, &CrossPvpLeagueWaitingHandler::OnCancelResAction);
}

void CrossPvpLeagueWaitingHandler::Release() {
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    // Removal goes by owner and undoes both subscriptions of Init; left in place, the events would
    // still call this handler.
    league.OnSearchResAction.RemoveAll(this);
    league.OnCancelResAction.RemoveAll(this);
}

void CrossPvpLeagueWaitingHandler::GiveUpBtnClicked() {
    CrossPvpLeagueMgr::Instance().CancelSearchReq();
}

void CrossPvpLeagueWaitingHandler::OnSearchResAction(std::uint32_t crossFightType, std::uint32_t errorCode) {
    ILObjectModel::GetSingleInstance(kScriptLeague).Invoke("OnSearchResAction", crossFightType, errorCode);
}

void CrossPvpLeagueWaitingHandler::OnCancelResAction(std::uint32_t crossFightType, std::uint32_t errorCode) {
    ILObjectModel::GetSingleInstance(kScriptLeague).Invoke("OnCancelResAction", crossFightType, errorCode);
}

}  // namespace wm
