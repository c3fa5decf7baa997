/*
 * Fills the right side of the luck wheel window: the list of players' wins, the purchase prompt
 * and the five draw boxes. LuckPoolRightContainer::Refresh redraws all three from LuckWheelMgr and
 * ActivityInfoMgr and passes on to the bottom widget, which hands each box its reward row. The
 * views keep no progress of their own, so they show changes only when refreshed. Opening a box
 * merely sends a request.
 */
#include "activities/luck_wheel/luck_pool_boxes.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "activities/vip/vip_tools.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/slider.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"
#include "engine/gui/text/markup.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "ui/common_ui_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"

namespace wm {
namespace {

constexpr std::uint32_t kWheelType = static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel);
constexpr std::uint32_t kPrizeRewardType = 0;
constexpr std::uint32_t kBoxRewardType = 1;
// Where each box stands along the bar, as a share of its length. The entries pair with the boxes
// by index, so there must be one for each of the kBoxCount boxes.
constexpr float kBoxRatios[] = {0.161F, 0.365F, 0.59F, 0.8F, 1};
constexpr float kFlipped = 180;
constexpr const char* kInformation = "InformationContainer/Information/";
constexpr Vec3 kListStart{87, 96, 0};

// Gives an empty list when the activity has no row for this prize, which callers must check before
// taking a first reward.
RewardList PrizesOf(std::uint32_t prizeId) {
    const auto row = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(kWheelType, kPrizeRewardType, prizeId);
    return row ? ActivityTool::GetRewardItemByThingList(row->atyThingRwdItem) : RewardList();
}

void TurnOver(const Handle<Node>& node) {
    node->SetLocalEulerAngles({0, kFlipped, 0});
}

}  // namespace

LuckPoolBottomItem::LuckPoolBottomItem(Handle<Node> node) : UIView(std::move(node)) {
    preOpenButton = BindNode("PreOpen");
    unOpenButton = BindNode("UnOpen");
    openedObject = BindNode("Opened");
    lightObj = BindNode("CompleteSprite");
    needTimesLabel = Bind<Label>("Label");
    // An openable box reacts to a click. A shut one shows its contents only while held, so its
    // press and release are wired separately.
    OnClick("PreOpen", [this] { OnOpenClick(); });
    const Handle<Button> shut = Bind<Button>("UnOpen");
    shut->onPress.Add(this, &LuckPoolBottomItem::ShowTip);
    shut->onRelease.Add(this, [] { RewardPressUI::Instance().SetVisible(false); });
}

// Exactly one of the three box states is active afterwards. With a threshold of 10, the box is
// shut at 9 draws and ready at 10; once claimed it shows as opened whatever the count. The row is
// kept for the click and the tip.
void LuckPoolBottomItem::Refresh(Ref<MSG::MsgActivityRewardItem> row) {
    atyRewardItem = std::move(row);
    const LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    const bool claimed = wheel.IsGetBoxRwdId(atyRewardItem->atyRwdId);
    const bool reached = atyRewardItem->condition1 <= static_cast<float>(wheel.GetDrawTimes());
    preOpenButton->SetActive(!claimed && reached);
    unOpenButton->SetActive(!claimed && !reached);
    openedObject->SetActive(claimed);
    lightObj->SetActive(!claimed && reached);
    needTimesLabel->SetText(std::to_string(Truncate<std::uint32_t>(atyRewardItem->condition1)));
    TurnOver(preOpenButton);
    TurnOver(openedObject);
}

void LuckPoolBottomItem::OnOpenClick() {
    LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    // Tested again at the click, since the manager's state may have moved on since the last
    // Refresh. Before the first Refresh there is no row, and the click does nothing.
    if (atyRewardItem && !wheel.IsGetBoxRwdId(atyRewardItem->atyRwdId) &&
        atyRewardItem->condition1 <= static_cast<float>(wheel.GetDrawTimes())) {
        wheel.GetBoxRwdReq(atyRewardItem->atyRwdId);
    }
}

void LuckPoolBottomItem::ShowTip() {
    RewardPressUI::Instance().ShowBeside(ActivityTool::GetAtyRwdThingList(atyRewardItem), unOpenButton);
}

LuckPoolBottomWidget::LuckPoolBottomWidget(Handle<Node> node) : UIView(std::move(node)) {
    for (int number = 1; number <= kBoxCount; ++number) {
        itemList.push_back(
            MakeRef<LuckPoolBottomItem>(BindNode(Format("CenterPoint/UIGrid/RewardBox{0}", number))));
    }
    currentDrawTimesLabel = Bind<Label>("CenterPoint/Current/Label");
    splitProgressBar = MakeRef<UISplitProgressBar>(Bind<ProgressBar>("CenterPoint/Slider"));
}

// Rows beyond the five boxes have no place and are left out; a box without a row stays as it was.
void LuckPoolBottomWidget::Refresh() {
    // Position in this list decides which box and which ratio a row gets, so the rows have to come
    // in the order of the boxes.
    const auto rows = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kWheelType, kBoxRewardType);
    OrderedMap<std::uint32_t, float> milestones;
    for (int index = 0; index < kBoxCount && index < rows.Count(); ++index) {
        itemList[index]->Refresh(rows[index]);
        // Ties a number of draws to a place on the bar: if the first row asks for 10 draws, 10
        // maps to 0.161, the spot of the first box.
        milestones.Set(Truncate<std::uint32_t>(rows[index]->condition1), kBoxRatios[index]);
    }
    const std::uint32_t draws = LuckWheelMgr::Instance().GetDrawTimes();
    currentDrawTimesLabel->SetText(std::to_string(draws));
    splitProgressBar->SetPeriodRatio(std::move(milestones));
    splitProgressBar->SetValue(draws);
}

LuckPoolRightContainer::LuckPoolRightContainer(Handle<Node> node, Action<> onLeaveForCharge)
    : UIView(std::move(node)) {
    const std::string information = kInformation;
    lineTemplate = BindNode(information + "ScrollView/Label");
    // The template serves only as the source of clones and stays hidden; Refresh activates each
    // clone it fills.
    lineTemplate->SetActive(false);
    itemGrid = Bind<Grid>(information + "ScrollView/Grid");
    itemPanel = BindNode(information + "ScrollView");
    recordBar = Bind<ScrollBar>(information + "DragBar");
    remainPurchaseToGetDrawTime =
        Bind<Label>("InformationContainer/PromptContainer/PurchaseInfo/PurchaseNum");
    noMessage = BindNode(information + "NoRecordLabel");
    noChanceLabel = BindNode("InformationContainer/PromptContainer/NoChanceLabel");
    bottomWidget = MakeRef<LuckPoolBottomWidget>(BindNode("ButtomContainer"));
    // The owner's callback runs before the charge window opens, so the owner can prepare for being
    // left.
    OnClick("InformationContainer/PayButton", [leave = std::move(onLeaveForCharge)] {
        leave();
        VipBuyUITool::ShowCharge();
    });
}

// Needs at least one reward and names only the first. The player's name is escaped so that markup
// typed into it shows as plain text, and a prize with number 0 is announced as 1.
std::string LuckPoolRightContainer::WinLine(std::string_view playerName, const RewardList& rewards) {
    const Ref<RewardItem>& prize = rewards.front();
    const std::string name =
        CommonUITool::StringWithQualityColorBlack(ItemPressUI::GetRewardName(prize), prize->GetRank());
    return MsgCfgTool::GetMsgCfgFormat("LuckPoolRightContainer_0", Markup::Escape(playerName), name,
                                       std::max<std::uint32_t>(prize->number, 1));
}

// Grows the pool of lines on demand up to the index asked for, and returns existing lines
// unchanged. Names padded to three digits keep text order equal to creation order: 002 comes
// before 010.
Handle<Label> LuckPoolRightContainer::LineAt(int index) {
    while (labelGridList.Count() <= index) {
        const Handle<Node> line = lineTemplate->Clone(itemGrid->GetNode());
        line->SetName(Format("{0:D3}", labelGridList.Count()));
        labelGridList.push_back(line->Get<Label>());
    }
    return labelGridList[index];
}

// A win whose prize row is gone is passed over: one stale entry must not stop the lines, prompts and boxes.
void LuckPoolRightContainer::Refresh(bool reposition) {
    const auto& wins = LuckWheelMgr::Instance().GetPlayerRwdInfo();
    int shown = 0;
    for (const auto& win : wins) {
        const RewardList rewards = PrizesOf(win->atyRwdId);
        if (rewards.empty()) {
            continue;
        }
        // The counter advances only for wins that are shown, so skipped entries leave no gap in
        // the lines.
        const Handle<Label> line = LineAt(shown++);
        line->SetText(WinLine(win->playerName, rewards));
        line->GetNode()->SetActive(true);
    }
    // Lines left from a longer list are hidden, not destroyed, and serve again when the list
    // grows.
    for (int index = shown; index < labelGridList.Count(); ++index) {
        labelGridList[index]->GetNode()->SetActive(false);
    }
    itemGrid->Reposition();
    if (reposition) {
        // Scrolling displaces both the panel and its clip offset, so both go back together;
        // resetting one alone would leave the visible window off the lines.
        itemPanel->SetLocalPosition(kListStart);
        itemPanel->Get<Panel>()->SetClipOffset({0, 0});
    }
    recordBar->SetValue(1);
    itemPanel->SetActive(shown > 0);
    noMessage->SetActive(shown == 0);
    const Ref<MSG::MsgActivityInfo> activity = ActivityInfoMgr::Instance().GetMsgActivityInfo(kWheelType);
    const std::uint32_t purchase = activity ? Truncate<std::uint32_t>(activity->param1) : 0;
    const std::uint32_t cap = activity ? Truncate<std::uint32_t>(activity->param2) : 0;
    remainPurchaseToGetDrawTime->SetText(std::to_string(purchase));
    // With a cap of 3, the third draw earned today already switches to the no-chance label.
    // Without an activity the cap is 0, which any count meets.
    const bool noChance = cap <= LuckWheelMgr::Instance().GetTodayGetDrawTimes();
    // Hides the label's parent, so the wording around the number disappears with it.
    remainPurchaseToGetDrawTime->GetNode()->Parent()->SetActive(!noChance);
    noChanceLabel->SetActive(noChance);
    bottomWidget->Refresh();
}

}  // namespace wm
