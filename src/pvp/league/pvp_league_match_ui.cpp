/*
 * Drives the team-editing and match-search window, which leaves everything specific to a league to
 * a handler chosen by type name. ShowUI selects the handler and stores its arguments; opening,
 * refreshing, starting and closing then go to whichever handler is current. The normal handler
 * turns taps on pets into server requests and changes no team itself. The window redraws when one
 * of the three team managers reports a change, so an edit appears once the manager has taken in
 * the server's answer.
 */
#include "pvp/league/pvp_league_match_ui.h"

#include "battle/team/common_pet_team_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/cross_league/cross_pvp_league_handlers.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/league/pvp_league_match_widgets.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_tool.h"
#include "social/player/player_grade_container.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/common_bg_widget.h"
#include "world/players/player_mgr.h"

namespace wm {

namespace {

constexpr std::uint32_t kPointsPerStar = 10;

}  // namespace

WM_WINDOW(PvpLeagueMatchUI);

void NormalPvpLeagueMatchHandler::Refresh() {
    refreshPlayerInfo();
    pvpMatchUI->GetCurPetTeamContainer()->Refresh();
    // True also scrolls the pet list back to its start; the page-change callback passes false and
    // leaves the scroll position alone.
    pvpMatchUI->GetAllPetContainer()->Refresh(true);
}

List<Ref<MSG::MsgPetInfo>> NormalPvpLeagueMatchHandler::GetTeamPetList(int teamIndex) {
    return PvpLeagueMgr::Instance().GetTeamPetList(teamIndex);
}

// The same checks as the league window's button, on the team shown.
void NormalPvpLeagueMatchHandler::OnStartMatchButtonClicked() {
    PvpLeagueTool::StartSearchPvpLeagueMatch(pvpMatchUI->GetPageIndex());
}

void NormalPvpLeagueMatchHandler::OnAddPet(Ref<MSG::MsgPetInfo> pet) {
    // Adding a pet needs the season info to have arrived; until then the tap sends nothing.
    // Removing one has no such condition.
    if (!PvpLeagueMgr::Instance().GetSeasonInfoSync()) {
        return;
    }
    MSG::MsgPvpLeagueAddpetToTeamReq request;
    // The page index counts from zero and serves directly as the team index: the first page edits
    // team 0.
    request.teamIndex = static_cast<std::uint32_t>(pvpMatchUI->GetPageIndex());
    request.petId = pet->petObjId;
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, request);
}

void NormalPvpLeagueMatchHandler::OnRemovePet(Ref<MSG::MsgPetInfo> pet) {
    MSG::MsgPvpLeagueRemovePetFromTeamReq request;
    request.teamIndex = static_cast<std::uint32_t>(pvpMatchUI->GetPageIndex());
    request.petId = pet->petObjId;
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, request);
}

void NormalPvpLeagueMatchHandler::refreshPlayerInfo() {
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    CommonUITool::SetPlayerHeadSprite(pvpMatchUI->playerHeadSprite, PlayerMgr::Instance().GetHeadImage());
    pvpMatchUI->winRateLabel->SetText(Format("{0}%", league.GetWinRate()));
    pvpMatchUI->windNumberLabel->SetText(std::to_string(league.GetWinNumber()));
    pvpMatchUI->fightPowerLabel->SetText(std::to_string(PetMgr::Instance().GetFightPower()));
    // Once the grade module has told the league's grade, the badge shows the step of the star ladder that the
    // points reach, with its stars.
    if (league.GetCurPvpLeagueGradeConfig()) {
        // Integer division drops the unfinished star: 37 points make 3 stars in total, and the
        // other 7 points do not show. Both lookups below start from this total, not from the stars
        // within a grade.
        const std::uint32_t totalStar = league.GetPoint() / kPointsPerStar;
        pvpMatchUI->playerGradeContainer->Refresh(
            PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(totalStar),
            static_cast<int>(PvpLeagueTool::GetCurGradeStarByTotalStar(totalStar)));
    }
}

void PvpLeagueMatchUI::Init() {
    TBaseUI::Init();
    // Each handler gets a plain pointer back to this window, while the window's dictionary holds
    // the handler. Code that keeps a handler elsewhere must not use it after the window is gone.
    RegMatchHandler(NormalPvpLeagueMatchHandler::kType, MakeRef<NormalPvpLeagueMatchHandler>(this));
    RegMatchHandler(CrossPvpLeagueMatchHandler::kType, MakeRef<CrossPvpLeagueMatchHandler>(this));
}

void PvpLeagueMatchUI::ShowUI(const std::string& handlerType, List<ScriptValue> arguments) {
    // Checked before anything is assigned, so an unknown type leaves the current handler and its
    // arguments as they were.
    if (!pvpLeagueHandlerDict.Contains(handlerType)) {
        return;
    }
    curType = handlerType;
    // The type and the arguments must be in place before the window becomes visible, because
    // OnPreOpen looks up the handler by curType and the handler may read GetArgs there.
    cutomArguments = std::move(arguments);
    SetVisible(true);
}

void PvpLeagueMatchUI::RegMatchHandler(const std::string& handlerType, Ref<IPvpLeagueMatchHandler> handler) {
    // A null handler is ignored. Replacing a registered one takes UnRegMatchHandler first, since a
    // second registration changes nothing.
    if (handler && !pvpLeagueHandlerDict.Contains(handlerType)) {
        pvpLeagueHandlerDict.Set(handlerType, std::move(handler));
    }
}

int PvpLeagueMatchUI::GetPageIndex() const {
    // The team container exists only after OnInitUICtrl, so callers before that get page 0.
    return petTeamContainer ? petTeamContainer->GetPageIndex() : 0;
}

List<Ref<MSG::MsgPetInfo>> PvpLeagueMatchUI::GetTeamPetList(int pageIndex) const {
    // curType keeps its value when its handler is unregistered, so the lookup can come back empty
    // and the team then counts as having no pets.
    const Ref<IPvpLeagueMatchHandler> handler = GetCurLeageMatchHandler();
    return handler ? handler->GetTeamPetList(pageIndex) : List<Ref<MSG::MsgPetInfo>>();
}

void PvpLeagueMatchUI::Refresh() {
    if (const Ref<IPvpLeagueMatchHandler> handler = GetCurLeageMatchHandler()) {
        handler->Refresh();
    }
}

void PvpLeagueMatchUI::OnInitUICtrl() {
    commonBgWidget = MakeRef<CommonBgWidget>(BindNode("BgContainer"), Handle<BaseUI>(this));
    allPetContainer = MakeRef<PvpLeagueAllPetContainer>(BindNode("LeftContainer"));
    // Turning the page changes which team is current, so the pet list has to renew its selection
    // marks. The callback reads allPetContainer when it runs, not when it is created.
    petTeamContainer = MakeRef<PvpLeaguePetTeamContainer>(BindNode("RightContainer/FightContainer"),
                                                          [this] { allPetContainer->Refresh(false); });
    playerHeadSprite = Bind<Sprite>("RightContainer/PlayerContainer/HeadBgSprite/HeadSprite");
    playerGradeContainer =
        MakeRef<PlayerGradeContainer>(BindNode("RightContainer/PlayerContainer/PlayerGradeContainer"));
    winRateLabel = Bind<Label>("RightContainer/PlayerContainer/WinRateTitleLabel/WinRateLabel");
    windNumberLabel = Bind<Label>("RightContainer/PlayerContainer/WinNumberTitleLabel/WinNumberLabel");
    fightPowerLabel = Bind<Label>("RightContainer/PlayerContainer/FightPower/FightPowerLabel");
    buttonName = Bind<Label>("RightContainer/StartMatchButton/Label");
    startButton = Bind<Button>("RightContainer/StartMatchButton");
    UILogicToolMgr::Instance().SetButtonEvent(startButton, [this] { OnStart(); });
}

void PvpLeagueMatchUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // The caption and the two titles are reset before the handler's OnPreOpen. A handler can
    // therefore change them for its own league, and the next opening starts from the defaults
    // again.
    buttonName->SetText(MsgCfgTool::GetMessage("PvpLeagueMatchUI_0"));
    BindNode("RightContainer/PlayerContainer/WinRateTitleLabel")->SetActive(true);
    BindNode("RightContainer/PlayerContainer/WinNumberTitleLabel")->SetActive(true);
    if (const Ref<IPvpLeagueMatchHandler> handler = GetCurLeageMatchHandler()) {
        handler->OnPreOpen();
        handler->Refresh();
    }
    // All three sources lead to the same Refresh, which asks only the current handler. The
    // subscriptions are keyed by this window, and OnPreClose removes them, so a closed window does
    // not redraw.
    PvpLeagueMgr::Instance().OnPetTeamInfoAction.Add(this, [this] { Refresh(); });
    CrossPvpLeagueMgr::Instance().OnPetTeamInfoAction.Add(this, [this] { Refresh(); });
    CommonPetTeamMgr::Instance().OnPetTeamInfoAction.Add(this, [this](auto) { Refresh(); });
}

void PvpLeagueMatchUI::OnPreClose() {
    TBaseUI::OnPreClose();
    if (const Ref<IPvpLeagueMatchHandler> handler = GetCurLeageMatchHandler()) {
        // The handler closes before the arguments are dropped, so it can still read them through
        // GetArgs.
        handler->OnPreClose();
    }
    PvpLeagueMgr::Instance().OnPetTeamInfoAction.RemoveAll(this);
    CrossPvpLeagueMgr::Instance().OnPetTeamInfoAction.RemoveAll(this);
    CommonPetTeamMgr::Instance().OnPetTeamInfoAction.RemoveAll(this);
    cutomArguments.reset();
}

// Each league's search has its own reply, so the button rests until the current handler's.
void PvpLeagueMatchUI::OnStart() {
    if (const Ref<IPvpLeagueMatchHandler> handler = GetCurLeageMatchHandler()) {
        handler->OnStartMatchButtonClicked();
        UILogicToolMgr::Instance().AwaitReply(startButton, handler->GetStartResType());
    }
}

}  // namespace wm
