/*
 * Shows a league's grades and, for the selected tab, the reward of one grade that the player can
 * step through. ShowUI stores the league, opening selects the first tab, and Refresh redraws the
 * ladder and the reward panel from the config tables. The panel's arrows call back into the window
 * singleton, which moves curGrade and refreshes again. League, tab and curGrade together pick the
 * reward row.
 */
#include "pvp/grades/season_pvp_reward_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "pvp/grades/pvp_grade_config.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/common_tab_container.h"

namespace wm {
namespace {

// Tab index plus this gives the reward kind: tab 0 is 2, by the day, and tab 1 is 3, by the month.
// The tabs must therefore keep the order of the enum.
constexpr int kFirstKind = static_cast<int>(eGradeRwdType::eGRT_Day);
constexpr std::uint32_t kTopRank = 1;
constexpr std::uint32_t kLowestGrade = 1;

}  // namespace

WM_WINDOW(SeasonPvpRewardUI);

PvpGradeWidget::PvpGradeWidget(Handle<Node> node) : UIView(std::move(node)) {
    gradeSprite = Bind<Sprite>("TrophySprite1");
    gradeLabel = parentGO->Get<Label>("TitleLabel");
    limitLabel = parentGO->Get<Label>("LimitLabel");
    rankLimit = parentGO->Get<Label>("LimitLabel2");
}

void PvpGradeWidget::Refresh(const Ref<PvpGradeConfig>& row) {
    gradeSprite->SetAtlas(UILogicToolMgr::Instance().GetAtlas(row->AtlasName));
    gradeSprite->SetSpriteName(row->SpriteName);
    // The three labels are optional, so a layout may leave them out; the sprite above is used
    // unchecked and must exist.
    if (gradeLabel) {
        gradeLabel->SetText(row->GradeName);
    }
    if (limitLabel) {
        limitLabel->SetText(MsgCfgTool::GetMsgCfgFormat("PvpGradeWidget_0", row->GradePoint));
    }
    if (rankLimit) {
        // Rank 1 has a text of its own; every other rank shares the second key.
        const char* key = row->LeagueRank == kTopRank ? "PvpGradeWidget_1" : "PvpGradeWidget_2";
        rankLimit->SetText(MsgCfgTool::GetMsgCfgFormat(key, row->LeagueRank));
    }
    SetVisible(true);
}

PvpGradeContainer::PvpGradeContainer(Handle<Node> node) : UIView(std::move(node)) {
    for (int place = 1; place <= kShown; ++place) {
        // Nodes are numbered from 1 but the list from 0, so PvpGradeWidget1 sits at index 0.
        gradeWidgetList.push_back(
            MakeRef<PvpGradeWidget>(BindNode(Format("RankContainer/PvpGradeWidget{0}", place))));
    }
}

void PvpGradeContainer::Refresh(eGradeLeagueType league) {
    const List<Ref<PvpGradeConfig>> rows = PvpGradeConfigMgr::GetGradeConfigList(league);
    // Stops at whichever ends first, the ten places or the league's rows.
    for (int place = 0; place < kShown && place < rows.Count(); ++place) {
        gradeWidgetList[place]->Refresh(rows[place]);
    }
}

PvpGradeRwdContainer::PvpGradeRwdContainer(Handle<Node> node) : UIView(std::move(node)) {
    gradeWidget = MakeRef<PvpGradeWidget>(BindNode("PvpGradeWidget"));
    itemTemplate = BindNode("Grid/ItemWidget");
    // The template itself stays hidden; it is the pattern handed to CreateRewardItemWidgets.
    itemTemplate->SetActive(false);
    itemGrid = Bind<Grid>("Grid");
    leftButton = BindNode("DownSprite/LeftButton");
    rightButton = BindNode("DownSprite/RightButton");
    OnClick("DownSprite/LeftButton", [] { SeasonPvpRewardUI::Instance().PrevGrade(); });
    OnClick("DownSprite/RightButton", [] { SeasonPvpRewardUI::Instance().NextGrade(); });
}

void PvpGradeRwdContainer::Refresh(const Ref<PvpGradeConfig>& grade, const Ref<PvpGradeRwdConfig>& reward) {
    // A missing reward row is passed on as an empty list, while a missing grade row leaves the
    // grade widget as it was.
    RewardTool::CreateRewardItemWidgets(itemTemplate, itemGrid, rewardList,
                                        reward ? reward->rewardConfigMgr.GetRewardItemList() : RewardList(),
                                        true);
    if (grade) {
        gradeWidget->Refresh(grade);
    }
    // The arrows are worked out from the window's own tab and grade, so curGrade must be settled
    // before this runs.
    leftButton->SetActive(SeasonPvpRewardUI::Instance().HasPrevGrade());
    rightButton->SetActive(SeasonPvpRewardUI::Instance().HasNextGrade());
}

void SeasonPvpRewardUI::ShowUI(eGradeLeagueType league) {
    // Set before the window opens, because the refresh made on opening reads it.
    leagueType = league;
    SetVisible(true);
}

void SeasonPvpRewardUI::OnInitUICtrl() {
    tabContainer =
        MakeRef<CommonTabContainer>(BindNode("TabContainer"), [this](int tab) { OnSelectTab(tab); });
    gradeContainer = MakeRef<PvpGradeContainer>(BindNode("MiddleContainer"));
    rwdContainer = MakeRef<PvpGradeRwdContainer>(BindNode("DownContainer"));
    CloseOnClick("BackContainer/BackButton");
}

void SeasonPvpRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    tabContainer->Select(0, true);
}

eGradeRwdType SeasonPvpRewardUI::SelectedKind() const {
    return static_cast<eGradeRwdType>(tabContainer->GetIndex() + kFirstKind);
}

void SeasonPvpRewardUI::OnSelectTab(int tab) {
    Refresh(static_cast<eGradeRwdType>(tab + kFirstKind));
}

void SeasonPvpRewardUI::Refresh(eGradeRwdType kind) {
    // A kept grade may have no row here: grade 8 carried into a league whose rewards end at 5
    // falls back to 1. This has to come before the draws below, which use curGrade.
    if (!PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, kind, curGrade)) {
        curGrade = kLowestGrade;
    }
    gradeContainer->Refresh(leagueType);
    rwdContainer->Refresh(PvpGradeConfigMgr::GetGradeConfig(leagueType, curGrade),
                          PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, kind, curGrade));
}

bool SeasonPvpRewardUI::HasNextGrade() const {
    return PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, SelectedKind(), curGrade + 1) != nullptr;
}

bool SeasonPvpRewardUI::HasPrevGrade() const {
    // At grade 1 the first test already fails, so grade 0 is not looked up.
    return curGrade >= 2 && PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, SelectedKind(), curGrade - 1);
}

void SeasonPvpRewardUI::NextGrade() {
    // Tested again here, so a call made while the arrow is hidden cannot step past the last reward
    // row.
    if (HasNextGrade()) {
        ++curGrade;
        Refresh(SelectedKind());
    }
}

void SeasonPvpRewardUI::PrevGrade() {
    if (HasPrevGrade()) {
        --curGrade;
        Refresh(SelectedKind());
    }
}

}  // namespace wm
