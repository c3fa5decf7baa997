/*
 * Holds two windows: the league's point rewards and its rules. The reward window reads its entries
 * from the activity manager and fills one reused row for each, every row with a fixed set of
 * cells. The rule window works by request and reply: `ShowUI` only asks, and the manager's event
 * fills the paragraphs and opens the window. It therefore depends on being subscribed before the
 * request goes out.
 */
#include "pvp/cross_league/cross_serv_reward_windows.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_cells.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_fight_type.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"

namespace wm {
namespace {

constexpr auto kLeagueActivity = static_cast<std::uint32_t>(eActivityType::eATYT_CrossPvp);
constexpr std::uint32_t kPointRewards = 1;
constexpr float kRewardsSpring = 50;

// Called after cells or rows were filled, shown or hidden, so that the grid is laid out for its
// present content within the call.
void RepositionNow(const Handle<Grid>& grid) {
    grid->RequestReposition();
    grid->Reposition();
}

/// The first running activity of the league; none before the list has come.
Ref<MSG::MsgActivityInfo> LeagueActivity() {
    const Ref<MSG::MsgActivityInfoRes> all = ActivityInfoMgr::Instance().GetActivityInfoRes();
    if (!all) {
        return nullptr;
    }
    return all->msgAtyInfos.Find([](const Ref<MSG::MsgActivityInfo>& activity) {
        // Both tests are needed: a closed activity of the league's type is passed over, as is an
        // open one of another type.
        return activity->isOpen && activity->atyType == kLeagueActivity;
    });
}

}  // namespace

WM_WINDOW(CrossServPvpRewardUI);
WM_WINDOW(CrossServRuleUI);

CrossServPvpRwdSubWidget::CrossServPvpRwdSubWidget(Handle<Node> node) : parentGO(std::move(node)) {
    // Without a node no reward item is made, and the methods below then do nothing, so a row can
    // hold such a cell and call it like the others.
    if (parentGO) {
        rewardItem = MakeRef<RewardGridItem>();
        rewardItem->Init(parentGO);
    }
}

void CrossServPvpRwdSubWidget::RefreshRewardItem(const Ref<RewardItem>& reward) {
    if (rewardItem) {
        rewardItem->Refresh(reward, nullptr);
        SetVisible(true);
    }
}

void CrossServPvpRwdSubWidget::RefreshEmpty() {
    if (rewardItem) {
        // An empty cell stays visible with its content cleared, which keeps the row at its full
        // number of cells.
        SetVisible(true);
        rewardItem->Clear();
    }
}

void CrossServPvpRwdSubWidget::SetVisible(bool visible) {
    if (parentGO) {
        parentGO->SetActive(visible);
    }
}

CrossServPvpRwdWidget::CrossServPvpRwdWidget(Handle<Node> node) : UIView(std::move(node)) {
    for (int cell = 1; cell <= kCells; ++cell) {
        // Cells are named from "ItemWidget1" on, while the list starts at 0, so cell 1 is index 0.
        rewardItemWidgetList.push_back(MakeRef<CrossServPvpRwdSubWidget>(
            parentGO->Find(Format("RwdItemContainer/ScrollView/Grid/ItemWidget{0}", cell))));
    }
    rewardGrid = Bind<Grid>("RwdItemContainer/ScrollView/Grid");
    rewardView = Bind<ScrollView>("RwdItemContainer/ScrollView");
    timeLabel = Bind<Label>("RankMarkContainer/Time");
    pointValueLabel = Bind<Label>("RankMarkContainer/Point/Value");
}

std::string CrossServPvpRwdWidget::PointRange(float low, float high) {
    // Equal bounds collapse to one number: 1000 and 1200 give "1000~1200", 1000 and 1000 just
    // "1000".
    return low != high ? Format("{0}~{1}", low, high) : Format("{0}", low);
}

void CrossServPvpRwdWidget::Refresh(const Ref<MSG::MsgActivityRewardItem>& entry) {
    atyRewardItem = entry;
    const RewardList things = ActivityTool::GetAtyRwdThingList(entry);
    for (int cell = 0; cell < kCells; ++cell) {
        // The loop runs over the cells and not the rewards: with 2 rewards the first two cells are
        // filled and the others emptied, which also wipes what a reused row showed before.
        if (cell < things.Count()) {
            rewardItemWidgetList[cell]->RefreshRewardItem(things[cell]);
        } else {
            rewardItemWidgetList[cell]->RefreshEmpty();
        }
    }
    RepositionNow(rewardGrid);
    // With no running activity the time label keeps its earlier text; the rest of the row is
    // filled all the same.
    if (const Ref<MSG::MsgActivityInfo> activity = LeagueActivity()) {
        timeLabel->SetText(Format(
            "{0}-{1}", TimeTool::SecondsToTimeByKey(activity->startTimestamp, "CrossServPvpRwdWidget_0"),
            TimeTool::SecondsToTimeByKey(activity->endTimestamp, "CrossServPvpRwdWidget_0")));
    }
    pointValueLabel->SetText(PointRange(entry->condition1, entry->condition2));
    // A reused row may have been hidden as surplus by an earlier refresh, so it is switched on
    // before its cells are scrolled back to the start.
    SetVisible(true);
    rewardView->SpringToAmount(Vec2(0, 0), kRewardsSpring);
}

void CrossServPvpRewardUI::OnInitUICtrl() {
    rowTemplate = BindNode("RewardScrollView/RewardWidget");
    // The template serves only as the source of clones and is never a row itself, so it is hidden.
    rowTemplate->SetActive(false);
    itemTable = Bind<Grid>("RewardScrollView/Grid");
    currentPoint = Bind<Label>("BgContainer/NewLabel/Num");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

void CrossServPvpRewardUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    Refresh();
}

void CrossServPvpRewardUI::Refresh() {
    currentPoint->SetText(
        std::to_string(CrossPvpLeagueMgr::Instance().GetLeaguePoint(cCrossFightType::eCFT_NormalPvp, 0)));
    const List<Ref<MSG::MsgActivityRewardItem>> entries =
        ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kLeagueActivity, kPointRewards);
    for (int row = 0; row < entries.Count(); ++row) {
        // Rows are made only when the list outgrows those at hand. As `row` climbs by one and each
        // miss adds one, it can equal the count but never pass it.
        if (row == rwdWidgetGrid.Count()) {
            const Handle<Node> node = rowTemplate->Clone(itemTable->GetNode());
            // Padding to three digits, "002" before "010", keeps the order of names equal to that
            // of the rows up to 999.
            node->SetName(Format("{0:D3}", row));
            rwdWidgetGrid.push_back(MakeRef<CrossServPvpRwdWidget>(node));
        }
        rwdWidgetGrid[row]->Refresh(entries[row]);
    }
    // Surplus rows are hidden and kept for later: going from 5 entries to 3 hides rows 3 and 4,
    // and a later 5 uses them again without cloning.
    for (int row = entries.Count(); row < rwdWidgetGrid.Count(); ++row) {
        rwdWidgetGrid[row]->SetVisible(false);
    }
    RepositionNow(itemTable);
}

void CrossServRuleUI::Init() {
    TBaseUI::Init();
    // `ShowUI` looks for this very subscription to tell whether `Init` has run, so the two must
    // name the same handler.
    CrossPvpLeagueMgr::Instance().OnRuleDescAction.Add(this, &CrossServRuleUI::OnRuleDescAction);
}

void CrossServRuleUI::Release() {
    TBaseUI::Release();
    CrossPvpLeagueMgr::Instance().OnRuleDescAction.RemoveAll(this);
}

// The window is no preload, whose `Init` would have subscribed it; without this the reply it asks for would
// not open it.
void CrossServRuleUI::ShowUI() {
    if (!CrossPvpLeagueMgr::Instance().OnRuleDescAction.Contains(this, &CrossServRuleUI::OnRuleDescAction)) {
        Init();
    }
    // Loads the window ahead of the reply, whose handler needs the paragraphs bound in
    // `OnInitUICtrl`.
    CheckLoadResource();
    CrossPvpLeagueMgr::Instance().RuleDescReq();
}

void CrossServRuleUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
    paragraphs.Bind(BindNode("ScrollView/RuleItem/RuleContainer"), kParagraphs);
}

void CrossServRuleUI::OnRuleDescAction(Ref<MSG::MsgCrossPvpLeagueRuleDescRes> reply) {
    // The window opens only from here, and not at all if its layout cannot be loaded; in that case
    // the rule number is not saved either.
    if (!CheckLoadResource()) {
        return;
    }
    paragraphs.Show(reply->ruleDesc);
    // Keeps the number of the rules just shown in the local save.
    LocalSave::SetInt(LocalSaveDef::CROSS_PVPLEAGUE_RESC_RULE_TYPE, static_cast<int>(reply->ruleDescNumber));
    SetVisible(true);
}

}  // namespace wm
