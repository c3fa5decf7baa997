/*
 * Lists the box rewards of one league, one widget for each config row, and sends a request when a
 * box is taken. Opening the window subscribes to grade updates and draws the list; each later
 * update redraws it in place until the window closes. The widgets are kept in a pool that grows
 * with the longest list seen, and those not needed are hidden.
 */
#include "pvp/grades/pvp_grade_box_reward_ui.h"

#include "engine/base/log.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "protocol/activity/grade.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {

WM_WINDOW(PvpGradeBoxRewardUI);

PvpGradeBoxRewardWidget::PvpGradeBoxRewardWidget(Handle<Node> node) : UIView(std::move(node)) {
    getButton = BindNode("GetButton");
    grayButton = BindNode("GrayButton");
    alreadyGetObj = BindNode("LQSprite");
    itemGrid = Bind<Grid>("Grid");
    itemTemplate = BindNode("Grid/ItemWidget");
    itemTemplate->SetActive(false);
    titleLabel = Bind<Label>("TitleLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "GetButton", [this] { OnGetClick(); }, MSG_GRADE_GETRWD_RES);
}

void PvpGradeBoxRewardWidget::OnGetClick() {
    // The row is set by Refresh, so a tap before the first refresh has no reward id to send.
    if (!gradeRwdConfig) {
        Log::Error("gradeRwdConfig is null");
        return;
    }
    PvpGradeMgr::Instance().GetRwdReq(gradeRwdConfig->ID);
}

// Both early returns come before SetVisible, so without a grade row or the player's grade info the
// box keeps the visibility it had.
void PvpGradeBoxRewardWidget::Refresh(const Ref<PvpGradeRwdConfig>& row) {
    gradeRwdConfig = row;
    const Ref<PvpGradeConfig> grade = PvpGradeConfigMgr::GetGradeConfig(row->LeagueType, row->Grade);
    if (!grade) {
        return;
    }
    titleLabel->SetText(grade->GradeName);
    const Ref<MSG::MsgGradeInfoRes> info = PvpGradeMgr::Instance().GetCurrentGradeInfo(row->LeagueType);
    if (!info) {
        return;
    }
    // Exactly one of the three states shows, and taken outranks the others. At grade 4, an untaken
    // box for grade 3 offers the button, one for grade 5 is gray, and a taken one shows only its
    // mark.
    const bool taken = PvpGradeMgr::Instance().IsGetRwd(row->ID);
    const bool reached = info->grade >= row->Grade;
    getButton->SetActive(reached && !taken);
    grayButton->SetActive(!reached && !taken);
    alreadyGetObj->SetActive(taken);
    RewardTool::CreateRewardItemWidgets(itemTemplate, itemGrid, rewardItemWidget,
                                        row->rewardConfigMgr.GetRewardItemList(), true);
    SetVisible(true);
}

void PvpGradeBoxRewardUI::ShowUI(eGradeLeagueType league) {
    // Stored before the window is shown, because OnPreOpen draws the list for this league.
    leagueType = league;
    SetVisible(true);
}

void PvpGradeBoxRewardUI::OnInitUICtrl() {
    boxTemplate = BindNode("NewScrollView/Widget");
    boxTemplate->SetActive(false);
    itemGrid = Bind<Grid>("NewScrollView/Grid");
    widgetPanel = BindNode("NewScrollView");
    CloseOnClick("BgContainer/CloseButton");
}

void PvpGradeBoxRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    // A box reply alone redraws nothing: the taken-box sync that follows it does.
    PvpGradeMgr::Instance().OnInfoUpdateAction.Add(this, [this] { Refresh(); });
    Refresh(true);
}

void PvpGradeBoxRewardUI::OnPreClose() {
    TBaseUI::OnPreClose();
    PvpGradeMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

// Row and widget share an index. With eight boxes from an earlier league and six rows now, the
// first six are refilled and the last two hidden.
void PvpGradeBoxRewardUI::Refresh(bool resetScroll) {
    const List<Ref<PvpGradeRwdConfig>> rows =
        PvpGradeRwdConfigMgr::GetGradeRwdConfig(leagueType, eGradeRwdType::eGRT_Box);
    for (int index = 0; index < rows.Count(); ++index) {
        if (index >= boxList.Count()) {
            boxList.push_back(MakeRef<PvpGradeBoxRewardWidget>(boxTemplate->Clone(itemGrid->GetNode())));
        }
        boxList[index]->Refresh(rows[index]);
    }
    for (int index = rows.Count(); index < boxList.Count(); ++index) {
        boxList[index]->SetVisible(false);
    }
    // Runs after the boxes have been shown or hidden, so that the layout reflects the final set.
    itemGrid->Reposition();
    // Only opening goes back to the top; an update that arrives while the player is scrolling
    // leaves the position alone.
    if (resetScroll) {
        widgetPanel->Get<ScrollView>()->ResetPosition();
    }
}

}  // namespace wm
