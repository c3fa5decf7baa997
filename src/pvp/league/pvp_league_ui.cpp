/*
 * Binds the league's main window to its data managers and redraws it whenever one of them reports
 * a change. OnInitUICtrl binds the controls and wires the buttons; OnPreOpen then draws what the
 * managers already hold, subscribes and asks for fresh data, and OnPreClose takes back the
 * subscriptions. Replies don't reach the window directly: they come through the managers' events,
 * and refresh reads the managers again. The rank list request is held back when the last one is
 * too recent.
 */
#include "pvp/league/pvp_league_ui.h"

#include "activities/store/store_ui.h"
#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "net/net_mgr.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/grades/pvp_grade_box_reward_ui.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/grades/pvp_league_grade_container.h"
#include "pvp/grades/season_pvp_reward_ui.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/league/pvp_league_pet_widget.h"
#include "pvp/league/pvp_league_rank_ui.h"
#include "pvp/league/pvp_league_reward_ui.h"
#include "pvp/league/pvp_league_tool.h"
#include "social/ranks/rank_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

using enum eGradeLeagueType;

// The window shows this team, and MatchButton searches with the same one through the default
// teamIndex of 0; the two have to stay in step.
constexpr int kShownTeam = 0;
constexpr std::uint32_t kFirstRankPage = 1;

// Each interval adds its start, a dash, its end and a space, so several read as one line and an
// empty list gives an empty text.
std::string OpenTimesText(const MSG::MsgPvpLeagueSeasonInfoSync& season) {
    std::string text;
    for (const Ref<MSG::MsgPvpDayOpenTimeInterval>& open : season.dayDayOpenTime) {
        text += TimeTool::SecondsToTime_HourMin(open->startTime) + "-" +
                TimeTool::SecondsToTime_HourMin(open->endTime) + " ";
    }
    return text;
}

}  // namespace

WM_WINDOW(PvpLeagueUI);

void PvpLeagueUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_PvpLeague);
    localServRank = Bind<Label>("DownContainer/BGSprite/LocalRankSprite/LocalRankLabel");
    crossServRank = Bind<Label>("DownContainer/BGSprite/CrossRankSprite/CrossRankLabel");
    challengeCount = Bind<Label>("DownContainer/BGSprite/NumberSprite/NumberLabel");
    crossPvpPoint = Bind<Label>("MiddleContainer/MatchValue");
    gradeContainer = MakeRef<PvpLeagueGradeContainer>(BindNode("MiddleContainer/PvpLeagueGradeContainer"));
    seasonDateLabel = Bind<Label>("MiddleContainer/DayTimeContainer/DayTime1Label");
    seasonTimeLabel = Bind<Label>("MiddleContainer/SeasonTimeContainer/SeasonTimeLabel");
    // Node names count from 1 and the list from 0: PetButton1 becomes entry 0, the place that
    // refresh fills with the first pet.
    for (int slot = 1; slot <= kTeamSlots; ++slot) {
        petLeaguePetList.push_back(
            MakeRef<PvpLeaguePetWidget>(BindNode(Format("DownContainer/PetItem/Grid/PetButton{0}", slot)),
                                        [] { PvpLeagueMgr::Instance().ShowFormation(); }));
    }
    BindNode("TabContainer/TabButton/Button1")->SetActive(false);
    OnClick("TabContainer/TabButton/Button2",
            [] { RankUI::Instance().ShowUIByTab(eRankType::eRT_PvpLeague); });
    OnClick("TabContainer/TabButton/Button3",
            [] { StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Master); });
    OnClick("TabContainer/TabButton/Button4", [] { PvpLeagueMgr::Instance().ShowFormation(); });
    OnClick("MiddleContainer/InstructionsButton",
            [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::PvpLeague); });
    OnClick("RightContainer/GradeBoxButton", [] { PvpGradeBoxRewardUI::Instance().ShowUI(eGLT_PvpLeague); });
    OnClick("RightContainer/SeasonRewardButton",
            [] { SeasonPvpRewardUI::Instance().ShowUI(eGLT_PvpLeague); });
    OnClick("DownContainer/MatchButton", [] { PvpLeagueTool::StartSearchPvpLeagueMatch(); });
    OnClick("RightContainer/RankRewardButton", [] { PvpLeagueRewardUI::Instance().SetVisible(true); });
    OnClick("DownContainer/BGSprite/RankListButton", [] { PvpLeagueRankUI::Instance().SetVisible(true); });
}

void PvpLeagueUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // Draws the data at hand first, so the window doesn't wait for the replies asked for below.
    refresh();
    PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    // The window is the key of each subscription, and OnPreClose goes through the same four
    // events. An event added here but not there would keep its callback after closing and gain
    // another at the next opening.
    for (Event<>* redraw : {&league.OnBaseInfoAction, &league.OnGetPlayerRankAction,
                            &league.OnPetTeamInfoAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->Add(this, [this] { refresh(); });
    }
    // This event passes an argument, so it can't join the Event<> list above; the lambda drops the
    // value, since refresh reads the manager.
    league.OnRankListAction.Add(this, [this](const auto&) { refresh(); });
    // Asked after subscribing, so that a reply can't arrive before anyone listens.
    AskRankList();
    PvpGradeMgr::Instance().GetGradeInfoReq(eGLT_PvpLeague);
    RefreshRedPoint();
    UIContextMgr::Instance().Push(this, [] { PvpLeagueUI::Instance().SetVisible(true); });
}

void PvpLeagueUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(false);
}

void PvpLeagueUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    for (Event<>* redraw : {&league.OnBaseInfoAction, &league.OnGetPlayerRankAction,
                            &league.OnPetTeamInfoAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->RemoveAll(this);
    }
    league.OnRankListAction.RemoveAll(this);
}

void PvpLeagueUI::AskRankList() {
    const double now = Time::Now();
    // 0 means that nothing was asked yet and lets the first request through whatever the clock
    // reads. After a request at 1000, an opening at 1200 sends none and one at 1300 does.
    if (lastTimeRankReq > 0 && now - lastTimeRankReq < kRankListInterval) {
        return;
    }
    MSG::MsgPvpLeagueRankListReq request;
    request.pageIndex = kFirstRankPage;
    NetMgr::Instance().SendMsg(MSG_PVPLEAGUE_RANKLIST_REQ, request);
    lastTimeRankReq = now;
}

void PvpLeagueUI::refresh() {
    const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    const Ref<MSG::MsgPvpLeagueSeasonInfoSync>& season = league.GetSeasonInfoSync();
    // Until the season has arrived the window keeps whatever it showed before.
    if (!season) {
        return;
    }
    seasonTimeLabel->SetText(OpenTimesText(*season));
    seasonDateLabel->SetText(league.GetDateString());
    const Ref<MSG::MsgGradeInfoRes> grade = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGLT_PvpLeague);
    // Without grade info the container gets 0 points at grade 1.
    gradeContainer->Refresh(grade ? grade->leaguePoint : 0, grade ? grade->grade : 1, eGLT_PvpLeague);
    localServRank->SetText(MsgCfgTool::GetMsgCfgFormat("PvpLeagueUI_0", league.GetRankIndex()));
    crossPvpPoint->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_2", league.GetLeaguePoint()));
    const List<Ref<MSG::MsgPetInfo>> pets = league.GetTeamPetList(kShownTeam);
    // All slots are refreshed, the surplus ones with null, so a pet taken out of the team doesn't
    // linger from the last draw.
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        petLeaguePetList[slot]->Refresh(slot < pets.Count() ? pets[slot] : nullptr);
    }
    const std::uint32_t allowed = ConstValueTool::GetUInValue("PvpLeagueFightNumber");
    const std::uint32_t tickets = league.GetTicketNumber();
    // The numbers are unsigned: 5 allowed and 7 used would wrap to 4294967294 without the test, so
    // the rest stops at 0. With 2 used, the text gets 3 and 5.
    challengeCount->SetText(
        MsgCfgTool::GetMsgCfgFormat("PvpLeagueUI_2", tickets > allowed ? 0 : allowed - tickets, allowed));
}

}  // namespace wm
