/*
 * Runs the league's main window, which draws from state held by `CrossPvpLeagueMgr` and
 * `PvpGradeMgr` and keeps little of its own. Opening first draws what the managers already hold,
 * then subscribes to their events, then asks for the rank list and the grade, so that each answer
 * leads to another full redraw. Closing drops the same subscriptions. The buttons hand over to
 * other windows or to the league manager, which starts the match.
 */
#include "pvp/cross_league/cross_serv_pvp_ui.h"

#include "activities/store/store_ui.h"
#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/grades/pvp_grade_box_reward_ui.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/grades/pvp_league_grade_container.h"
#include "pvp/grades/season_pvp_reward_ui.h"
#include "pvp/league/pvp_league_pet_widget.h"
#include "social/ranks/rank_type.h"
#include "social/ranks/rank_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

using enum eGradeLeagueType;

// The team drawn in the slots is also the one handed to `StartToMatch`, so the player fights with
// the team on show.
constexpr int kShownTeam = 0;
// The request in `AskRankList` and both positions read in `refresh` use this same list, so the
// answer is the one the labels look up.
constexpr int kMainRank = 0;
constexpr int kLeague = cCrossFightType::eCFT_NormalPvp;
constexpr std::string_view kWindowGap = "       ";
constexpr std::string_view kUnranked = "---";

std::string RankText(std::string_view key, std::uint32_t rank) {
    // Rank 0 means no place: the same message is filled with "---" in place of a number.
    return rank != 0 ? MsgCfgTool::GetMsgCfgFormat(key, rank) : MsgCfgTool::GetMsgCfgFormat(key, kUnranked);
}

}  // namespace

namespace CrossServPvpText {

std::string OpenTimes(const List<Ref<MSG::MsgCrossServerLeagueTimeInterval>>& windows) {
    std::string text;
    for (const Ref<MSG::MsgCrossServerLeagueTimeInterval>& open : windows) {
        // The gap goes in front of each window but the first, so one window has no blanks around
        // it and two have a single gap between them.
        if (!text.empty()) {
            text += kWindowGap;
        }
        text += Format("{0}-{1}", TimeTool::SecondsToTime_HourMin(open->startTimeStamp),
                       TimeTool::SecondsToTime_HourMin(open->endTimeStamp));
    }
    return text;
}

std::uint32_t MatchesLeft(int allowed, std::uint32_t fought) {
    // Compared in 64 bits, since the signed limit and the unsigned count would otherwise mix
    // badly: 10 allowed and 3 fought leave 7, while 10 and 12 give 0 and not a wrapped huge
    // number. A negative limit gives 0 too.
    const auto most = static_cast<std::int64_t>(allowed);
    return most >= static_cast<std::int64_t>(fought) ? static_cast<std::uint32_t>(most - fought) : 0;
}

}  // namespace CrossServPvpText

WM_WINDOW(CrossServPvpUI);

void CrossServPvpUI::OnInitUICtrl() {
    backWidget =
        MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_CrossLeague);
    crossServRank = Bind<Label>("DownContainer/BGSprite/CrossRankSprite/CrossRankLabel");
    localServRank = Bind<Label>("DownContainer/BGSprite/LocalRankSprite/LocalRankLabel");
    challengeCount = Bind<Label>("DownContainer/BGSprite/NumberSprite/NumberLabel");
    crossPvpPoint = Bind<Label>("MiddleContainer/MatchValue");
    seasonDateLabel = Bind<Label>("MiddleContainer/DayTimeContainer/DayTime1Label");
    seasonTimeLabel = Bind<Label>("MiddleContainer/SeasonTimeContainer/SeasonTimeLabel");
    gradeContainer = MakeRef<PvpLeagueGradeContainer>(BindNode("MiddleContainer/PvpLeagueGradeContainer"));
    teamSlots = MakeRef<PvpTeamSlots>(BindNode("DownContainer/PetItem/Grid"),
                                      [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
    BindNode("TabContainer/TabButton/Button1")->SetActive(false);
    OnClick("TabContainer/TabButton/Button2",
            [] { RankUI::Instance().ShowUIByTab(eRankType::eRT_CrossServPvp); });
    OnClick("TabContainer/TabButton/Button3",
            [] { StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_CrossLeague); });
    OnClick("TabContainer/TabButton/Button4", [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
    OnClick("MiddleContainer/InstructionsButton",
            [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::CrossServPvp); });
    OnClick("RightContainer/GradeBoxButton", [] { PvpGradeBoxRewardUI::Instance().ShowUI(eGLT_CrossPvp); });
    OnClick("RightContainer/SeasonRewardButton", [] { SeasonPvpRewardUI::Instance().ShowUI(eGLT_CrossPvp); });
    OnClick("DownContainer/MatchButton", [] { CrossPvpLeagueMgr::Instance().StartToMatch(kShownTeam); });
}

void CrossServPvpUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    refresh();
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    // These three events carry no arguments and share one handler; the rank event passes two
    // numbers and is added separately below. An event added here needs its removal in
    // `OnPreClose`, or a closed window would go on redrawing and a second opening would subscribe
    // it twice.
    for (Event<>* redraw :
         {&league.OnInfoUpdateAction, &league.OnPetTeamInfoAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->Add(this, [this] { refresh(); });
    }
    league.OnRankInfoUpdate.Add(this, [this](int, int) { refresh(); });
    // Asked after subscribing, so that the answers find the handlers in place. The rank list is
    // held back by an interval, the grade is asked for at every opening.
    AskRankList();
    PvpGradeMgr::Instance().GetGradeInfoReq(eGLT_CrossPvp);
    // Hands the context manager the way to show this window again.
    UIContextMgr::Instance().Push(this, [] { CrossServPvpUI::Instance().SetVisible(true); });
}

void CrossServPvpUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(false);
}

void CrossServPvpUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    // The same events as in `OnPreOpen`; both lists have to change together.
    for (Event<>* redraw :
         {&league.OnInfoUpdateAction, &league.OnPetTeamInfoAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->RemoveAll(this);
    }
    league.OnRankInfoUpdate.RemoveAll(this);
}

void CrossServPvpUI::AskRankList() {
    const double now = Time::Now();
    // A time of 0 means nothing was asked yet, so the first call goes through. After a request at
    // 1000, an opening at 1200 is skipped and one at 1300 asks again. Closing does not reset the
    // time, so reopening quickly sends no new request.
    if (lastTimeRankReq > 0 && now - lastTimeRankReq < kRankListInterval) {
        return;
    }
    CrossPvpLeagueMgr::Instance().GetRankInfoReq(kLeague, kMainRank);
    // Marks the sending and not the answer, so a request still under way also holds back the next.
    lastTimeRankReq = now;
}

void CrossServPvpUI::refresh() {
    const CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    const Ref<MSG::MsgCrossPvpLeagueInfoSync>& info = league.GetLeagueInfoSync();
    const Ref<MSG::MsgGradeInfoRes> grade = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGLT_CrossPvp);
    // Until both have come the labels keep what they last showed.
    if (!info || !grade) {
        return;
    }
    const Ref<MSG::MsgCrossServerLeagueTimeInterval>& season = info->leagueSeasonTime;
    // A missing season blanks the date, unlike missing league info, which leaves the old text.
    seasonDateLabel->SetText(season ? Format("{0}-{1}", TimeTool::SecondsToTimeMMdd(season->startTimeStamp),
                                             TimeTool::SecondsToTimeMMdd(season->endTimeStamp))
                                    : std::string());
    seasonTimeLabel->SetText(CrossServPvpText::OpenTimes(info->leagueTimeInterval));
    gradeContainer->Refresh(grade->leaguePoint, grade->grade, eGLT_CrossPvp);
    // The first position is read from the cross-server ranks and the second from the own server's;
    // either may be 0 and then shows as unranked.
    crossServRank->SetText(RankText("CrossServPvpUI_0", league.GetRankIndex(kLeague, kMainRank)));
    localServRank->SetText(RankText("CrossServPvpUI_1", league.GetServerRankIndex(kLeague, kMainRank)));
    crossPvpPoint->SetText(MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_2", grade->leaguePoint));
    teamSlots->Refresh(league.GetTeamPetList(kShownTeam));
    const int allowed = ConstValueTool::GetIntValue("CrossPvpLeague_DayMatchMaxCnt");
    // The message takes the matches left first and the daily limit second: with a limit of 10 and
    // 3 fought, 7 and 10.
    challengeCount->SetText(MsgCfgTool::GetMsgCfgFormat(
        "CrossServPvpUI_5", CrossServPvpText::MatchesLeft(allowed, info->todayFightCnt), allowed));
}

}  // namespace wm
