/*
 * Draws the arena window from what ArenaMgr and PvpGradeMgr hold and turns its buttons into
 * requests or other windows. Controls are bound once in OnInitUICtrl; each opening then subscribes
 * to the managers' events, asks for fresh data and draws what is already there, and the replies
 * redraw it through those events. OnPreClose has to undo each subscription, or the next opening
 * would add a second one. The selected tab decides which team is shown and which one the formation
 * window edits.
 */
#include "pvp/arena/arena_new_ui.h"

#include "activities/store/store_ui.h"
#include "app/return_main_scene_mgr.h"
#include "config/common_rule_config.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "pets/stats/pet_math.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_rival_widgets.h"
#include "pvp/arena/arena_side_windows.h"
#include "pvp/grades/pvp_grade_box_reward_ui.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/grades/pvp_league_grade_container.h"
#include "pvp/grades/season_pvp_reward_ui.h"
#include "pvp/league/pvp_league_pet_widget.h"
#include "social/ranks/rank_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/small_rule_ui.h"
#include "ui/hud/hud_actions.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace wm {
namespace {

using enum ePlayerArenaPetTeamType;
using enum eGradeLeagueType;

constexpr std::string_view kTop = "LeftContainer/TopWidget/";
constexpr std::string_view kRivals = "RightContainer/FightContainer/FightScrollView/";
// Tab 1 stands for the defence team; any other index is treated as attack.
constexpr int kDefenceTab = 1;

std::string At(std::string_view base, std::string_view path) {
    return std::string(base) + std::string(path);
}

}  // namespace

WM_WINDOW(ArenaNewUI);

void ArenaNewUI::OnInitUICtrl() {
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this, eCurrencyUIType::eCUIT_Arena);
    gradeWidget = MakeRef<PvpLeagueGradeContainer>(BindNode(At(kTop, "MainWidget")));
    rankLabel = Bind<Label>(At(kTop, "CurrentRankTitleLabel/Title/NumberLabel"));
    rankPoint = Bind<Label>(At(kTop, "IntegralResultsContainer/TitleLabel/NumberLabel"));
    challengeTime = Bind<Label>(At(kTop, "ChallengesNumberContainer/TitleLabel/NumberLabel"));
    fightPower = Bind<Label>(At(kTop, "ValueSprite/AttackFightPowerLabel"));
    teamSlots =
        MakeRef<PvpTeamSlots>(BindNode("LeftContainer/DownContainer/AttackDefentContainer/PetContainer"),
                              [this] { ShowFormation(); });
    // Switching tabs keeps the scroll position of the rivals, since only the team shown has
    // changed.
    tabContainer = MakeRef<CommonTabContainer>(BindNode("LeftContainer/DownContainer/TabContainer"),
                                               [this](int) { Refresh(false); });
    rivalTemplate = BindNode(At(kRivals, "PlayerWidget"));
    // The template serves only as the source for clones in RefreshRival, so it stays hidden.
    rivalTemplate->SetActive(false);
    rivalGrid = Bind<Grid>(At(kRivals, "Grid"));
    rivalPanel = Bind<ScrollView>("RightContainer/FightContainer/FightScrollView");
    rivalPetContainer = MakeRef<ArenaRivalPetContainer>(BindNode("RightContainer/ProxyPlayerPetContainer"));
    rivalPetContainer->SetVisible(false);
    leftTimeLabel = Bind<Label>("RightContainer/ChangeFightWidget/LeftTimeLabel");

    OnClick(At(kTop, "ValueSprite/GradeBoxButton"),
            [] { PvpGradeBoxRewardUI::Instance().ShowUI(eGLT_Arena); });
    OnClick(At(kTop, "ValueSprite/SeasonRewardButton"),
            [] { SeasonPvpRewardUI::Instance().ShowUI(eGLT_Arena); });
    OnClick(At(kTop, "InstructionsButton"), [] { SmallRuleUI::Instance().ShowUI(eRuleUIType::Arena); });
    OnClick(At(kTop, "NumberButton"), [] { BuyArenaInviteUI::Instance().SetVisible(true); });
    OnClick("LeftContainer/FuncContainer/ChangePetTeamButton", [this] { ShowFormation(); });
    OnClick("LeftContainer/FuncContainer/WorldRankButton",
            [] { RankUI::Instance().ShowUIByTab(eRankType::eRT_ArenaPvp); });
    OnClick("LeftContainer/FuncContainer/BattleReportButton",
            [] { HudActions::OpenWindow("ArenaFightRecordUI"); });
    OnClick("LeftContainer/FuncContainer/ArenaStoreButton",
            [] { StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena); });
    // The button is tied to the message that answers a refresh request, the same one that makes
    // ArenaMgr replace its rivals.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "RightContainer/ChangeFightWidget/ChangePlayerButton", [this] { OnChangePlayer(); },
        MSG_ARENA_REFRESH_PLAYER_LIST_RES);
}

void ArenaNewUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    ArenaMgr& arena = ArenaMgr::Instance();
    arena.OnArenaFightResAction.Add(this, &ArenaNewUI::OnArenaFightRes);
    // A new set of rivals resets the scroll position; the redraws below leave it alone, so that a
    // team or invite update doesn't move the list under the player.
    arena.OnRefreshPlayerListAction.Add(this, [this] { RefreshRival(true); });
    // These events carry no argument and can share one handler. The fight reply carries a message,
    // so it is subscribed on its own above.
    for (Event<>* redraw : {&arena.OnArenaInfoAction, &arena.OnPetTeamInfoAction,
                            &arena.OnBuyArenaInviteAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->Add(this, [this] { Refresh(false); });
    }
    PvpGradeMgr::Instance().GetGradeInfoReq(eGLT_Arena);
    TimeMgr::Instance().RegisterTimeModule(this);
    // Draws at once from what is held, without waiting for the grade reply, which redraws through
    // OnGetGradeInfo.
    Refresh(true);
    tabContainer->Select(0, true);
    arena.ArenaPetAttrReq();
    // The pushed callback is what shows this window again when the UI context returns to it.
    UIContextMgr::Instance().Push(this, [] { ArenaNewUI::Instance().SetVisible(true); });
}

void ArenaNewUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(false);
}

void ArenaNewUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    ArenaMgr& arena = ArenaMgr::Instance();
    // Removal goes by owner, not by handler, so the rival event fits in this loop although
    // OnPreOpen gave it a different handler.
    for (Event<>* redraw :
         {&arena.OnRefreshPlayerListAction, &arena.OnArenaInfoAction, &arena.OnPetTeamInfoAction,
          &arena.OnBuyArenaInviteAction, &PvpGradeMgr::Instance().OnGetGradeInfo}) {
        redraw->RemoveAll(this);
    }
    arena.OnArenaFightResAction.RemoveAll(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ArenaNewUI::Refresh(bool reposition) {
    RefreshTop();
    RefreshPets();
    RefreshRival(reposition);
}

// The grade info takes precedence for rank and points; until it has arrived, the values of the
// arena sync stand in and the grade is drawn as 1. A rank of 0 means unranked here and shows as
// "999+".
void ArenaNewUI::RefreshTop() {
    const ArenaMgr& arena = ArenaMgr::Instance();
    const Ref<MSG::MsgGradeInfoRes> info = PvpGradeMgr::Instance().GetCurrentGradeInfo(eGLT_Arena);
    const std::uint32_t rank = info ? info->rankIndex : arena.GetRankIndex();
    const std::uint32_t point = info ? info->leaguePoint : arena.GetArenaPoint();
    gradeWidget->Refresh(point, info ? info->grade : 1, eGLT_Arena);
    rankLabel->SetText(rank == 0 ? std::string("999+") : std::to_string(rank));
    rankPoint->SetText(std::to_string(point));
    // The window may stay open across a reconnect, before the next info sync.
    const std::uint32_t invites = arena.GetArenaInfo() ? arena.GetArenaInfo()->arenaInvite : 0;
    challengeTime->SetText(
        Format("{0}/{1}", invites, ConstValueTool::GetUInValue("Arena_AutoAddMaxArenaInvite")));
}

// The power figure and the slots come from the same list, so they describe the same team.
void ArenaNewUI::RefreshPets() {
    const ePlayerArenaPetTeamType team =
        tabContainer->GetIndex() == kDefenceTab ? ePAPTT_Defend : ePAPTT_Attack;
    const List<Ref<MSG::MsgPetInfo>> pets = ArenaMgr::Instance().GetPetList(team);
    fightPower->SetText(std::to_string(PetMath::GetFightPowerPyPetList(pets)));
    teamSlots->Refresh(pets);
}

// Widgets are reused by index, and new ones are cloned only when there are too few: with three
// widgets and five rivals, the first three are refilled and two are added.
void ArenaNewUI::RefreshRival(bool reposition) {
    List<Ref<MSG::MsgArenaFightPlayerItem>> rivals = ArenaMgr::Instance().GetAllFightPlayer().Values();
    rivals.Sort([](const auto& a, const auto& b) { return CalcValue(a) > CalcValue(b); });
    for (int index = 0; index < rivals.Count(); ++index) {
        if (index >= playerRivalList.Count()) {
            playerRivalList.push_back(
                MakeRef<ArenaPlayerRivalWidget>(rivalTemplate->Clone(rivalGrid->GetNode())));
        }
        playerRivalList[index]->Refresh(rivals[index]);
    }
    // Has to follow the loop, so that the grid also lays out the widgets just cloned.
    rivalGrid->Reposition();
    if (reposition) {
        rivalPanel->ResetPosition();
    }
}

// The caller passes the world position to open at; the constants are handed on with it to place
// the popup.
void ArenaNewUI::ShowRivalPets(const List<Ref<MSG::MsgPetInfo>>& pets, Vec3 worldPosition) {
    constexpr float kPopupX = -50;
    constexpr float kPopupYOffset = 8;
    rivalPetContainer->ShowWithPos(worldPosition, pets, kPopupX, kPopupYOffset);
}

// Reads the time left anew each second instead of counting down here, so a new sync shows at the
// next tick. At 0 the label is emptied rather than showing a zero time.
void ArenaNewUI::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    const ArenaMgr& arena = ArenaMgr::Instance();
    const std::uint32_t left = arena.GetArenaInfo() ? arena.GetRefreshLeftTime() : 0;
    leftTimeLabel->SetText(left > 0 ? Format("({0})", TimeTool::STT_HMS(left)) : std::string());
}

// While the countdown runs, the choice passes to ArenaRefreshUI; once it reaches 0 the request
// goes out directly, with the diamond flag false. Without arena info the time left is 0 too, so
// the request is sent.
void ArenaNewUI::OnChangePlayer() {
    if (ArenaMgr::Instance().GetRefreshLeftTime() > 0) {
        ArenaRefreshUI::Instance().SetVisible(true);
    } else {
        ArenaMgr::Instance().RefreshPlayerListReq(false);
    }
}

// An error code other than 0 shows its text and leaves the window open. On success the way back is
// stored before the window hides, so that returning to the main scene opens the arena again.
void ArenaNewUI::OnArenaFightRes(Ref<MSG::MsgArenaFightRes> reply) {
    if (reply->errorCode != 0) {
        HintsUI::Instance().ShowString(MsgCfgTool::GetErrorText("ArenaNewUI_FightFail_", reply->errorCode));
        return;
    }
    ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] { ArenaNewUI::Instance().SetVisible(true); });
    SetVisible(false);
}

// Reads the tab at the moment of the click, so the team edited is the one on display.
void ArenaNewUI::ShowFormation() {
    const bool defence = tabContainer->GetIndex() == kDefenceTab;
    ArenaMgr::Instance().ShowFormation(defence ? ePAPTT_Defend : ePAPTT_Attack);
}

}  // namespace wm
