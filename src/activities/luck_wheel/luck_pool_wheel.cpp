/*
 * Fills a wheel of sixteen prizes from the activity's reward rows, works out the path a highlight
 * takes over them, and handles the draw buttons. Row order sets the prizes' places, and later
 * steps find a prize by its reward id, so the wheel must be refreshed before a path is built.
 * CaclMotionList only builds the segments; running them is left to its caller. The button part
 * reads its counts from LuckWheelMgr and ValueMgr and sends draw requests without changing any
 * count itself.
 */
#include "activities/luck_wheel/luck_pool_wheel.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "activities/vip/vip_tools.h"
#include "app/values/value_mgr.h"
#include "app/values/value_type.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "protocol/activity/activity.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kWheelType = static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel);
constexpr std::uint32_t kPrizeRewardType = 0;
constexpr std::uint32_t kTenDraws = 10;

Ref<MSG::MsgActivityInfo> WheelActivity() {
    return ActivityInfoMgr::Instance().GetMsgActivityInfo(kWheelType);
}

// Taken from the activity's param2. Without the activity the cap is 0, which OnDrawClick treats as
// already reached, so no charge prompt appears.
std::uint32_t DailyCap() {
    const Ref<MSG::MsgActivityInfo> activity = WheelActivity();
    return activity ? Truncate<std::uint32_t>(activity->param2) : 0;
}

std::uint32_t DrawnToday() {
    return ValueMgr::Instance().GetValueNumber(eValueType::eVT_LuckWheelDrawNumber);
}

}  // namespace

void LuckPoolBaseWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
}

LuckPoolWheelItem::LuckPoolWheelItem(Handle<Node> node) : UIView(std::move(node)) {
    rewardItemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    itemName = Bind<Label>("ItemName");
    blinkObject = BindNode("BlinkObject");
}

// Shows just the first reward of the row, or none if the row yields an empty list. The blink is
// switched off too, so a refresh during a run clears the light on this prize.
void LuckPoolWheelItem::Refresh(Ref<MSG::MsgActivityRewardItem> row) {
    atyRewardItem = std::move(row);
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(atyRewardItem);
    rewardItem = rewards.empty() ? nullptr : rewards.front();
    rewardItemWidget->ShowRewardItem(rewardItem);
    // Rewards of other types get an empty name, because their id is not looked up in the item
    // table.
    const bool isItem = rewardItem && rewardItem->rwdType == eRewardItemType::eRTT_Item;
    itemName->SetText(isItem ? ItemConfigMgr::GetItemName(rewardItem->id) : std::string());
    blinkObject->SetActive(false);
}

// The id of the activity row, not of the item inside it. It is -1 until a row is set, so an
// unfilled place matches no ordinary id in PositionOf.
int LuckPoolWheelItem::GetItemId() const {
    return atyRewardItem ? static_cast<int>(atyRewardItem->atyRwdId) : -1;
}

void LuckPoolWheelItem::OnSwitchIn() {
    blinkObject->SetActive(true);
}

void LuckPoolWheelItem::OnSwitchOut() {
    blinkObject->SetActive(false);
}

LuckPoolWheelWidget::LuckPoolWheelWidget(Handle<Node> node) : LuckPoolBaseWidget(std::move(node)) {
    for (int number = 1; number <= kItemCount; ++number) {
        wheelItemList.push_back(MakeRef<LuckPoolWheelItem>(BindNode(Format("Item{0}", number))));
    }
}

void LuckPoolWheelWidget::Refresh() {
    const auto rows = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kWheelType, kPrizeRewardType);
    // The count must match exactly, since the loop below indexes rows by wheel place. On a
    // mismatch the places keep what they showed before.
    if (rows.Count() != kItemCount) {
        HintsUI::Instance().ShowString(
            "eActivityType.eATT_LuckWheel GetMsgAtyRwdItemList Count not equal to 16");
        return;
    }
    for (int index = 0; index < kItemCount; ++index) {
        wheelItemList[index]->Refresh(rows[index]);
    }
}

// Returns the place from 0 to 15, or -1 for an id not on the wheel; ConcatWheelItemList relies on
// that negative value.
int LuckPoolWheelWidget::PositionOf(std::uint32_t id) const {
    for (int index = 0; index < wheelItemList.Count(); ++index) {
        if (wheelItemList[index]->GetItemId() == static_cast<int>(id)) {
            return index;
        }
    }
    return -1;
}

// Lists the prizes in the order the highlight passes them, both ends included. Without full turns,
// going from place 3 to 6 gives 3, 4, 5, 6, while 14 to 2 wraps round as 14, 15, 0, 1, 2.
List<Ref<ISwitchObject>> LuckPoolWheelWidget::ConcatWheelItemList(std::uint32_t beginId, std::uint32_t endId,
                                                                  int turns) const {
    List<Ref<ISwitchObject>> items;
    int start = PositionOf(beginId);
    const int end = PositionOf(endId);
    for (int turn = 0; turn < turns; ++turn) {
        for (const auto& item : wheelItemList) {
            items.push_back(item);
        }
        // Full turns run from place 0 to 15, so the rest of the path continues from 15 and beginId
        // no longer matters. With three turns and an end at place 4, the list has 48 + 1 + 5 = 54
        // entries.
        start = kItemCount - 1;
    }
    // An unknown prize adds nothing beyond the full turns; with no turns the list is empty.
    if (start < 0 || end < 0) {
        return items;
    }
    // Strictly less, so equal places take the wrapping branch below. Winning the same prize twice
    // in a row thus sends the highlight once round the wheel instead of leaving it still: from
    // place 5 to 5 gives 11 + 6 = 17 entries.
    if (start < end) {
        for (int index = start; index <= end; ++index) {
            items.push_back(wheelItemList[index]);
        }
        return items;
    }
    for (int index = start; index < kItemCount; ++index) {
        items.push_back(wheelItemList[index]);
    }
    for (int index = 0; index <= end; ++index) {
        items.push_back(wheelItemList[index]);
    }
    return items;
}

// Makes one segment per reward, in draw order, each starting where the one before it stopped. For
// rewards A, B, C the segments are three turns to A, then A to B, then B to C. An empty reward
// list gives no segments.
List<Ref<ISwitchAround>> LuckPoolWheelWidget::CaclMotionList(const List<std::uint32_t>& rewardIds,
                                                             Action<int, Ref<ISwitchObject>> onFinish) const {
    List<Ref<ISwitchAround>> segments;
    for (int index = 0; index < rewardIds.Count(); ++index) {
        // The first reward has no predecessor, so its own id fills the slot; the full turns
        // replace that start anyway.
        const std::uint32_t begin = index == 0 ? rewardIds[index] : rewardIds[index - 1];
        segments.push_back(CalcSwitchAround(begin, rewardIds[index], index == 0 ? kFirstTurns : 0, onFinish));
    }
    return segments;
}

Ref<ISwitchAround> LuckPoolWheelWidget::CalcSwitchAround(std::uint32_t beginId, std::uint32_t endId,
                                                         int turns,
                                                         Action<int, Ref<ISwitchObject>> onFinish) const {
    const auto segment = MakeRef<ISwitchAround>();
    segment->objectList = ConcatWheelItemList(beginId, endId, turns);
    // With timeScale at one third, a step is about 0.0133 and the hold at the end about 0.667.
    // Changing timeScale speeds up or slows down both together.
    const float step = timeScale * 0.04F;
    // The step is captured by value, so the callback does not depend on this widget, and the pace
    // stays constant along the segment.
    segment->getInterval = [step] { return step; };
    segment->finishHoldTime = timeScale * 2;
    segment->onFinish = std::move(onFinish);
    return segment;
}

void LuckPoolWheelWidget::HideBlinkObject() {
    for (const auto& item : wheelItemList) {
        item->OnSwitchOut();
    }
}

// Rises from 0 at t = 0 to 3 at t = 1, fastest at the start; at t = 0.5 it is already 2.25.
float LuckPoolWheelWidget::GetCardioSpeed(float t) {
    return 3 * (2 * t - t * t);
}

LuckPoolButtonWidget::LuckPoolButtonWidget(Handle<Node> node, Action<> onLeaveForCharge)
    : LuckPoolBaseWidget(std::move(node)), leaveForCharge(std::move(onLeaveForCharge)) {
    luckPointSp1 = Bind<Sprite>("FreeDesc/NumberSprite1");
    luckPointSp2 = Bind<Sprite>("FreeDesc/NumberSprite2");
    luckPointSp3 = Bind<Sprite>("FreeDesc/NumberSprite3");
    dailyLimit = Bind<Label>("FreeDesc/LimitLabel/Label");
    remainCount = Bind<Label>("FreeDesc/NumberLabel/Label");
    onceButton = OnClick("Button1", [this] { OnDrawClick(1); });
    // The node is named Button5, but it asks for ten draws.
    tenButton = OnClick("Button5", [this] { OnDrawClick(kTenDraws); });
    onceRedpoint = BindNode("Button1/Redpoint");
    tenRedpoint = BindNode("Button5/Redpoint");
}

// The hundreds, tens and units of the luck points.
void LuckPoolButtonWidget::Refresh() {
    const LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    const std::uint32_t points = wheel.GetLuckPoint();
    // Each place is cut out on its own and leading zeros are kept: 57 gives 0, 5, 7.
    const std::uint32_t digits[] = {points / 100 % 10, points / 10 % 10, points % 10};
    const Handle<Sprite> sprites[] = {luckPointSp1, luckPointSp2, luckPointSp3};
    for (int place = 0; place < 3; ++place) {
        sprites[place]->SetSpriteName(Format("Xydb_Text_0{0}", digits[place]));
        sprites[place]->SetNaturalSize();
    }
    dailyLimit->SetText(Format("{0}/{1}", DrawnToday(), DailyCap()));
    onceRedpoint->SetActive(wheel.GetLeftDraw() > 0);
    // Lit from ten draws upward, the same threshold at which OnDrawClick sends a ten-draw request.
    tenRedpoint->SetActive(wheel.GetLeftDraw() > kTenDraws - 1);
    remainCount->SetText(std::to_string(wheel.GetLeftDraw()));
}

// Draws in hand are spent first, whatever the daily cap says. Otherwise the checks explain why
// there are too few: the cap is used up by draws made, then by draws obtained, and only if neither
// holds is the player offered a charge. With 7 left, a click for ten goes through these checks as
// well.
void LuckPoolButtonWidget::OnDrawClick(std::uint32_t need) {
    LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    if (wheel.GetLeftDraw() >= need) {
        wheel.DrawReq(need == kTenDraws);
        return;
    }
    const std::uint32_t cap = DailyCap();
    if (cap <= DrawnToday()) {
        HintsUI::Instance().ShowByMsgId("LuckPoolButtonWidget_2");
        return;
    }
    if (cap <= wheel.GetTodayGetDrawTimes()) {
        HintsUI::Instance().ShowByMsgId("LuckPoolButtonWidget_3");
        return;
    }
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMessage("LuckPoolButtonWidget_4"), [this] {
                                              // Runs the owner's callback first, so that whatever
                                              // it does to the window happens before the charge
                                              // page is asked for.
                                              leaveForCharge();
                                              VipBuyUITool::ShowCharge();
                                          });
}

LuckPoolLeftContainer::LuckPoolLeftContainer(Handle<Node> node, Action<> onLeaveForCharge)
    : UIView(std::move(node)) {
    luckPoolWheelWidget = MakeRef<LuckPoolWheelWidget>(BindNode("ItemContainer"));
    luckPoolButtonWidget =
        MakeRef<LuckPoolButtonWidget>(BindNode("ButtonContainer"), std::move(onLeaveForCharge));
}

void LuckPoolLeftContainer::Refresh() {
    luckPoolWheelWidget->Refresh();
    luckPoolButtonWidget->Refresh();
}

LuckPoolRewardWidget::LuckPoolRewardWidget(Handle<Node> node) : LuckPoolBaseWidget(std::move(node)) {
    itemGrid = Bind<Grid>("ItemGrid");
    for (int number = 1; number <= kIconCount; ++number) {
        rewardItemList.push_back(
            MakeRef<RewardItemWidget>(BindNode(Format("ItemGrid/RewardItem{0}", number))));
    }
}

void LuckPoolRewardWidget::Refresh() {
    for (const auto& icon : rewardItemList) {
        icon->SetVisible(false);
    }
}

void LuckPoolRewardWidget::SetReward(int index, const Ref<RewardItem>& reward) {
    // Only five icons exist, so the results past the fifth of a ten-draw run would end here with a
    // hint.
    if (index >= kIconCount) {
        HintsUI::Instance().ShowString("奖励越界");
        return;
    }
    rewardItemList[index]->ShowRewardItem(reward);
    itemGrid->Reposition();
}

void LuckPoolRewardWidget::OnMoveFinish(int index, const Ref<ISwitchObject>& item) {
    // Objects that are not wheel prizes are ignored; only a LuckPoolWheelItem can tell which
    // reward it shows.
    if (const Ref<LuckPoolWheelItem> wheelItem = item.As<LuckPoolWheelItem>()) {
        SetReward(index, wheelItem->GetRewardItem());
    }
}

}  // namespace wm
