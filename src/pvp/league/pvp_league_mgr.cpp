/*
 * Holds the client's copy of the player's league state: season, points, tickets, results and pet
 * teams. Server messages registered in Init fill it, and most handlers then raise an action that
 * windows subscribe to, so windows read the state back instead of the messages. Requests to change
 * a team are sent without touching the local copy; only the reply or a team sync does that. The
 * same state also feeds the shared formation window through the callbacks built in ShowFormation.
 */
#include "pvp/league/pvp_league_mgr.h"

#include "battle/team/common_formation_info.h"
#include "battle/team/common_formation_ui.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/scene/node.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/pvp_formation.h"
#include "pvp/pvp_team.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kLeagueTeam = 0;
constexpr std::uint32_t kTeamCount = static_cast<std::uint32_t>(ePvpLeagueDef::ePLD_TeamCnt);

void SetLabelIfPresent(Handle<Node> container, std::string_view path, std::string text) {
    // A layout without this label is accepted and simply shows no figure.
    if (const Handle<Label> label = container->Get<Label>(path)) {
        label->SetText(std::move(text));
    }
}

void ShowFightFigures(Handle<Node> container) {
    PvpFormation::HideRankingParts(container);
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    const Handle<Node> medals = container->Find("MedalContainer");
    if (!medals) {
        return;
    }
    SetLabelIfPresent(medals, "TitleSprite3/NumLabel", Format("{0}%", league.GetWinRate()));
    // Wins and losses added together give the number of fights: 12 won and 8 lost show 20 here.
    SetLabelIfPresent(medals, "TitleSprite4/NumLabel",
                      std::to_string(league.GetWinNumber() + league.GetLoseNumber()));
}

}  // namespace

WM_GAME_MODULE(PvpLeagueMgr);

void PvpLeagueMgr::Init() {
    // The teams are created before the message handlers are registered. Later code refills or
    // empties these objects but does not replace them.
    for (std::uint32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex) {
        petTeamListDict.Set(teamIndex, MakeRef<Team>());
    }
    LoginMgr::Instance().OnDisConnecAction.Add(this, &PvpLeagueMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PVPLEAGUE_BASEINFO_SYNC, this, &PvpLeagueMgr::onBaseInfoSync);
    net.RegMsgAction(MSG_PVPLEAGUE_RANKLIST_RES, this, &PvpLeagueMgr::onRankListRes);
    net.RegMsgAction(MSG_PVPLEAGUE_BUY_ENTER_TICKET_RES, this, &PvpLeagueMgr::onBuyTicketRes);
    net.RegMsgAction(MSG_PVPLEAGUE_SEASONINFO_SYNC, this, &PvpLeagueMgr::onSeasonInfoSync);
    net.RegMsgAction(MSG_PVPLEAGUE_PET_TEAM_SYNC, this, &PvpLeagueMgr::onPetTeamSync);
    net.RegMsgAction(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, this, &PvpLeagueMgr::onAddPetRes);
    net.RegMsgAction(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_RES, this, &PvpLeagueMgr::onRemovePetRes);
    net.RegMsgAction(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, this, &PvpLeagueMgr::onSwitchPetRes);
    net.RegMsgAction(MSG_PVPLEAGUE_START_SEARCH_RES, this, &PvpLeagueMgr::onStartSearchRes);
    net.RegMsgAction(MSG_PVPLEAGUE_CANCEL_SEARCH_RES, this, &PvpLeagueMgr::onCancelSearchRes);
    net.RegMsgAction(MSG_PVPLEAGUE_RULEDESC_RES, this, &PvpLeagueMgr::onRuleDescRes);
}

void PvpLeagueMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    // Drops every message registration made for this object in Init; a new handler there needs no
    // line of its own here.
    NetMgr::Instance().UnRegMsgActions(this);
}

Ref<PvpGradeConfig> PvpLeagueMgr::GetCurPvpLeagueGradeConfig() const {
    const Ref<MSG::MsgGradeInfoRes> info =
        PvpGradeMgr::Instance().GetCurrentGradeInfo(eGradeLeagueType::eGLT_PvpLeague);
    // Null until the grade module has the league's grade info, so callers must test the result.
    return info ? PvpGradeConfigMgr::GetGradeConfig(eGradeLeagueType::eGLT_PvpLeague, info->grade) : nullptr;
}

List<Ref<MSG::MsgPetInfo>> PvpLeagueMgr::GetTeamPetList(int teamIndex) const {
    // A negative index is caught before the cast, which would turn -1 into 4294967295.
    const Ref<Team> team = teamIndex >= 0 ? TeamOf(static_cast<std::uint32_t>(teamIndex)) : nullptr;
    return team ? PvpTeam::PetsOf(*team) : List<Ref<MSG::MsgPetInfo>>();
}

bool PvpLeagueMgr::IsInSeasonTime() const {
    if (!seasonInfoSync) {
        return false;
    }
    const std::uint32_t now = ServerTimeMgr::Instance().GetDateTimeValue();
    return seasonInfoSync->dayDayOpenTime.Any([&](const Ref<MSG::MsgPvpDayOpenTimeInterval>& open) {
        // Both ends belong to the interval: one from 1000 to 2000 is still open at 2000 and closed
        // at 2001. Without intervals the answer is false.
        return open->startTime <= now && now <= open->endTime;
    });
}

std::string PvpLeagueMgr::GetDateString() const {
    if (!seasonInfoSync) {
        return {};
    }
    return Format("{0} - {1}", TimeTool::SecondsToTimeMMdd(seasonInfoSync->seasonBeginTime),
                  TimeTool::SecondsToTimeMMdd(seasonInfoSync->seasonEndTime));
}

std::uint32_t PvpLeagueMgr::GetWinRate() const {
    const std::uint32_t fights = winNumber + loseNumber;
    // Without any fight the rate is 0, which also avoids dividing by zero.
    if (fights == 0) {
        return 0;
    }
    const float rate = static_cast<float>(winNumber) / static_cast<float>(fights) * 100.0f;
    // The cast cuts the fraction off instead of rounding: 2 wins and 1 loss give 66.67, shown as
    // 66.
    return static_cast<std::uint32_t>(rate);
}

// Returns the state to that of a fresh start without raising an action, so callers that need the
// windows redrawn must raise one themselves.
void PvpLeagueMgr::clear() {
    seasonInfoSync = nullptr;
    ruleTypeNumber = 0;
    point = 0;
    seasonCfgId = 0;
    winNumber = 0;
    loseNumber = 0;
    ticketNumber = 0;
    updateTicketTime = 0;
    todayBuyTicket = 0;
    rankIndex = 0;
    for (const Ref<Team>& team : petTeamListDict.Values()) {
        // The lists are emptied in place, so the Team objects made in Init stay in the dictionary
        // for the next sync.
        team->clear();
    }
}

Ref<CommonFormationInfo> PvpLeagueMgr::ShowFormation() {
    using Pet = CommonFormationInfo::Pet;
    const auto info =
        MakeRef<CommonFormationInfo>(eFunctionTokenType::eFTT_PvpLeague, eFormationStyle::NormalPvp);
    info->limitCount = kMaxTeamPets;
    // The window gets a function rather than a list, so each call reads the team as it is then,
    // including changes from later replies.
    info->getPvpFormationPetList = [] { return PvpLeagueMgr::Instance().GetTeamPetList(kLeagueTeam); };
    info->RegisterFocusAction = [this] {
        // Keyed by the manager itself, so the RemoveAll in UnRegisterFocusAction takes away
        // exactly what was added under that key. Another subscription of the manager to this
        // action would go with it.
        OnPetTeamInfoAction.Add(this, [] { CommonFormationUI::Instance().Refresh(false); });
    };
    info->UnRegisterFocusAction = [this] { OnPetTeamInfoAction.RemoveAll(this); };
    info->customAddLimit = [](Pet pet) {
        const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
        // A pet that HasSpeciesOf matches in the team gets a hint and no request. Otherwise the
        // request goes out only once the season info is known; before that nothing happens.
        if (PvpFormation::HasSpeciesOf(league.GetTeamPetList(kLeagueTeam), pet)) {
            HintsUI::Instance().ShowByMsgId("ArenaMgr_0");
        } else if (league.GetSeasonInfoSync()) {
            MSG::MsgPvpLeagueAddpetToTeamReq request;
            request.teamIndex = kLeagueTeam;
            request.petId = pet->petObjId;
            NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, request);
        }
        // The answer is false even after a request was sent, because nothing has been added yet.
        // The pet joins the team in onAddPetRes, whose action then refreshes the window.
        return false;
    };
    info->customRemoveLimit = [](Pet pet) {
        MSG::MsgPvpLeagueRemovePetFromTeamReq request;
        request.teamIndex = kLeagueTeam;
        request.petId = pet->petObjId;
        NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, request);
        // As with adding, the team itself changes only when the reply reaches onRemovePetRes.
        return false;
    };
    info->customRefresh = &ShowFightFigures;
    info->buttonText = MsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_5");
    info->onConfirmClickAction = [] { CommonFormationUI::Instance().SetVisible(false); };
    // The description is complete before the window receives it, so callbacks must be set above
    // this line to be there at the opening.
    CommonFormationUI::Instance().ShowUI(info);
    return info;
}

void PvpLeagueMgr::onBaseInfoSync(Ref<MSG::MsgPvpLeagueBaseInfoSync> sync) {
    // An id of 0 means no season has been received yet, so the first sync clears nothing. A change
    // from season 3 to 4 clears everything, including teams and season info. This has to come
    // before the assignments below, or it would wipe the new values.
    if (seasonCfgId != 0 && seasonCfgId != sync->seasonCfgId) {
        clear();
    }
    seasonCfgId = sync->seasonCfgId;
    point = sync->point;
    ticketNumber = sync->enterTicket;
    updateTicketTime = sync->ticketTime;
    todayBuyTicket = sync->todayBuyTicketCnt;
    winNumber = sync->winNumber;
    loseNumber = sync->loseNumber;
    // Raised after the last assignment, so subscribers never see a mix of old and new figures.
    OnBaseInfoAction();
}

void PvpLeagueMgr::onRankListRes(Ref<MSG::MsgPvpLeagueRankListRes> reply) {
    rankIndex = reply->rankIndex;
    // Only the player's own rank is kept; the list itself is passed to the subscribers and not
    // stored.
    OnRankListAction(reply->msgRankItems);
}

void PvpLeagueMgr::onSeasonInfoSync(Ref<MSG::MsgPvpLeagueSeasonInfoSync> sync) {
    // The message itself is kept, and its presence is what other code tests before adding a pet.
    // No action is raised, so readers notice it the next time they ask.
    seasonInfoSync = sync;
    ruleTypeNumber = sync->ruleDescNumber;
}

void PvpLeagueMgr::onPetTeamSync(Ref<MSG::MsgPvpLeaguePetTeamSync> sync) {
    // Only the teams in the message are replaced, each as a whole; the others keep their pets. An
    // index without a team is skipped. The action follows once, after all of them.
    for (const Ref<MSG::MsgPvpLeaguePetTeam>& sent : sync->petTeams) {
        if (const Ref<Team> team = TeamOf(sent->teamIndex)) {
            *team = sent->petIds;
        }
    }
    OnPetTeamInfoAction();
}

// Six ids still take a seventh; the server decides what a team holds.
void PvpLeagueMgr::onAddPetRes(Ref<MSG::MsgPvpLeagueAddpetToTeamRes> reply) {
    const Ref<Team> team = TeamOf(reply->teamIndex);
    // A reply with pet id 0 adds nothing and raises no action.
    if (!team || team->Count() > kMaxTeamPets || reply->petId == 0) {
        return;
    }
    team->push_back(reply->petId);
    OnPetTeamInfoAction();
}

void PvpLeagueMgr::onRemovePetRes(Ref<MSG::MsgPvpLeagueRemovePetFromTeamRes> reply) {
    const Ref<Team> team = TeamOf(reply->teamIndex);
    if (!team || team->empty() || reply->petId == 0) {
        return;
    }
    team->Remove(reply->petId);
    // Raised even when the id was not in the team, so the windows redraw after each reply that
    // passes the test above.
    OnPetTeamInfoAction();
}

void PvpLeagueMgr::onSwitchPetRes(Ref<MSG::MsgPvpLeagueSwitchPetTeamPetRes> reply) {
    const Ref<Team> team = TeamOf(reply->teamIndex);
    if (!team) {
        return;
    }
    // SwapPets reports whether it succeeded, and only then are the windows told to redraw.
    if (PvpTeam::SwapPets(*team, reply->petId1, reply->petId2)) {
        OnPetTeamInfoAction();
    }
}

void PvpLeagueMgr::onStartSearchRes(Ref<MSG::MsgPvpLeagueStartSearchRes> reply) {
    // The error code is passed on unjudged, for failure as for success; the subscribers decide
    // what it means for them.
    OnStartSearchAction(reply->errorCode);
}

void PvpLeagueMgr::onCancelSearchRes(Ref<MSG::MsgPvpLeagueCancelSearchRes> reply) {
    OnCancelSearchAction(reply->errorCode);
}

void PvpLeagueMgr::onRuleDescRes(Ref<MSG::MsgPvpLeagueRuleDescRes> reply) {
    // Nothing is kept here. The rule window, subscribed since its Init, takes the text from the
    // reply and opens itself.
    OnRuleDescAction(reply);
}

}  // namespace wm
