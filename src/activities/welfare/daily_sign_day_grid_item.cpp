/*
 * Draws one day of the sign-in calendar and sends the sign request when the right day is tapped.
 * Refresh keeps the row and its reward, and the touch handlers work from those. The signed count
 * and today's flag are read from DailySignMgr at each use, so a cell shows new state only after
 * another Refresh.
 */
#include "activities/welfare/daily_sign_day_grid_item.h"

#include "activities/welfare/daily_sign_config.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Gives names of equal length, so that text order matches day order: days 2 and 10 become 1002 and
// 1010, whereas plain 10 would sort before 2.
constexpr std::uint32_t kDayNameBase = 1000;
constexpr float kRewardScale = 0.8F;

}  // namespace

void DailySignDayGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    bgSprite = Bind<Sprite>("BgSprite");
    maskSprite = BindNode("MaskSprite");
    dayLabel = Bind<Label>("DayLabel");
    rewardWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    vipSprite = BindNode("VipSprite");
    vipLabel = Bind<Label>("VipSprite/NewLabel");
    cellButton = Bind<Button>();
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        cellButton, {this, &DailySignDayGridItem::OnSignClick}, MSG_DAILY_SIGN_SIGN_RES);
    cellButton->onLongPress.Add(this, &DailySignDayGridItem::OnPress);
    cellButton->onRelease.Add(this, &ItemPressUI::Hide);
    // The icon lies over the cell and hands its touches to the cell's button.
    rewardWidget->SetBtnClick([this] { cellButton->onClick(); });
    rewardWidget->SetItemPressAction({this, &DailySignDayGridItem::OnPress});
    rewardWidget->SetItemReleaseAction(&ItemPressUI::Hide);
}

// The row must not be null, as it is read at once.
void DailySignDayGridItem::Refresh(const Ref<DailySignConfig>& row) {
    dailySignCfg = row;
    const RewardList rewards = row->rwdCfgMgr.GetRewardItemList();
    if (rewards.Count() != 1) {
        return;
    }
    rewardItem = rewards.front();
    rewardWidget->ShowRewardItem(rewardItem);
    rewardWidget->GetItemSprite()->GetNode()->SetLocalScale(Vec3(kRewardScale));
    dayLabel->SetText(MsgCfgTool::GetMsgCfgFormat("DailySignUI_Day", row->Id));
    const DailySignMgr& signs = DailySignMgr::Instance();
    // Signs fill the days from the first without gaps, so with five signs the rows 1 to 5 are
    // masked.
    maskSprite->SetActive(signs.GetTotalSign() >= row->Id);
    // The count already includes today once today is signed. With five signs the highlighted day
    // is 5 if today is among them, and 6 if it is still to be signed.
    const std::uint32_t today = signs.IsTodaySign() ? signs.GetTotalSign() : signs.GetTotalSign() + 1;
    bgSprite->SetSpriteName(row->Id == today ? "DailySign_Bg8" : "DailySign_Bg7");
    vipSprite->SetActive(row->VipDouble != 0);
    if (row->VipDouble != 0) {
        vipLabel->SetText(MsgCfgTool::GetMsgCfgFormat("DailySignDayGridItem_0", row->VipDouble));
    }
    SetName(std::to_string(row->Id + kDayNameBase));
}

// Without a row or reward, a tap or press on a cleared cell does nothing.
void DailySignDayGridItem::Clear() {
    IGridItemValue::Clear();
    dailySignCfg = nullptr;
    rewardItem = nullptr;
}

// Only the next day signs, and only while today is not signed: there is no signing for a missed day.
void DailySignDayGridItem::OnSignClick() {
    DailySignMgr& signs = DailySignMgr::Instance();
    if (dailySignCfg && !signs.IsTodaySign() && dailySignCfg->Id == signs.GetTotalSign() + 1) {
        // The request names no day; the test above only keeps taps on other days from sending it.
        signs.SignReq();
    }
}

void DailySignDayGridItem::OnPress() {
    if (rewardItem && rewardItem->IsValid()) {
        ItemPressUI::Instance().ShowBeside(rewardItem, parentGO);
    }
}

}  // namespace wm
