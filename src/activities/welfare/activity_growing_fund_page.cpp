#include "activities/welfare/activity_growing_fund_page.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_config.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/charge/official_pay_ui.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/welfare/growth_fund_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "protocol/activity/activity.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kStepRewardType = 0;
constexpr bool kAtOnce = true;

List<Ref<MSG::MsgActivityRewardItem>> Steps() {
    return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(
        static_cast<std::uint32_t>(eActivityType::eATT_GrowthFund), kStepRewardType);
}

bool IsReached(const MSG::MsgActivityRewardItem& step) {
    return static_cast<float>(PlayerMgr::Instance().GetLevel()) >= step.condition1;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityGrowingFundUIModule, 14, eActivityType::eATT_GrowthFund, "GrowingFundContainer");

ActivityGrowingFundUIWidget::ActivityGrowingFundUIWidget(Handle<Node> node,
                                                         Ref<MSG::MsgActivityRewardItem> step)
    : UIView(std::move(node)), activityRwdItemInfo(std::move(step)) {
    rewardItem = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    rewardItem->SetBtnClick({this, &ActivityGrowingFundUIWidget::OnTapped});
    selectedBg = BindNode("SelectBg");
    descLabel = Bind<Label>("Level/Lebel");
    getObj = BindNode("GetObj");
    OnClick({}, {this, &ActivityGrowingFundUIWidget::OnTapped});
}

void ActivityGrowingFundUIWidget::SetRewardItemInfo(Ref<MSG::MsgActivityRewardItem> step) {
    activityRwdItemInfo = std::move(step);
    Refresh();
}

void ActivityGrowingFundUIWidget::Refresh() {
    SetEnable(true);
    const GrowthFundMgr& fund = GrowthFundMgr::Instance();
    getObj->SetActive(fund.IsBuyed() && fund.IsGetRwdId(activityRwdItemInfo->atyRwdId));
    selectedBg->SetActive(fund.IsBuyed() && IsReached(*activityRwdItemInfo));
    descLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("ActivityGrowingFundUIWidget_3", activityRwdItemInfo->condition1));
    rewardItem->ShowRewardItem(
        ActivityTool::GetAtyFirstRwdItemByRwdType(activityRwdItemInfo, eRewardItemType::eRTT_Diamond));
}

void ActivityGrowingFundUIWidget::OnTapped() {
    GrowthFundMgr& fund = GrowthFundMgr::Instance();
    if (!fund.IsBuyed()) {
        HintsUI::Instance().ShowByMsgId("ActivityGrowingFundUIWidget_0");
    } else if (!IsReached(*activityRwdItemInfo)) {
        HintsUI::Instance().ShowByMsgId("ActivityGrowingFundUIWidget_1");
    } else if (fund.IsGetRwdId(activityRwdItemInfo->atyRwdId)) {
        HintsUI::Instance().ShowByMsgId("ActivityGrowingFundUIWidget_2");
    } else {
        fund.GetGrowthFundRewardReq(activityRwdItemInfo->atyRwdId);
    }
}

ActivityGrowingFundUIModule::ActivityGrowingFundUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_GrowthFund) {
    stepTemplate = BindNode("RewardContainer/RewardItem");
    grid = BindNode("RewardContainer/ScrollView/UIGrid");
    // The click replaces every handler, and has no select sound: the payment window makes its own.
    if (const Handle<Button> buy = Bind<Button>("BgContainer/GoButton")) {
        buy->onClick.Clear();
        buy->onClick.Add(this, &ActivityGrowingFundUIModule::OnBuyClick);
    }
}

void ActivityGrowingFundUIModule::OnBuyClick() {
    if (GrowthFundMgr::Instance().IsBuyed()) {
        HintsUI::Instance().ShowByMsgId("ActivityUI_GrowingFundUI_HadBuy");
        return;
    }
    if (!MonthCardMgr::Instance().IsHaveForeverCard()) {
        HintsUI::Instance().ShowByMsgId("ActivityUI_GrowingFundUI_NoForeverCard");
        return;
    }
    for (const auto& [id, row] : ChargeConfigMgr::Instance().config) {
        if (row->ChargeType == eChargeItemType::eCIT_GrowthFund) {
            OfficialPayUI::Instance().ShowByChargeCfgId(row->ID);
            return;
        }
    }
    HintsUI::Instance().ShowString("Charge Config Not Found!");
}

bool ActivityGrowingFundUIModule::IsHaveRedPoint() const {
    const GrowthFundMgr& fund = GrowthFundMgr::Instance();
    if (!fund.IsBuyed()) {
        return false;
    }
    return Steps().Any([&](const Ref<MSG::MsgActivityRewardItem>& step) {
        return IsReached(*step) && !fund.IsGetRwdId(step->atyRwdId);
    });
}

void ActivityGrowingFundUIModule::Refresh() {
    IActivityUIModule::Refresh();
    const List<Ref<MSG::MsgActivityRewardItem>> steps = Steps();
    for (int index = 0; index < steps.Count(); ++index) {
        if (index < itemList.Count()) {
            itemList[index]->SetRewardItemInfo(steps[index]);
            continue;
        }
        const Handle<Node> copy = stepTemplate->Clone(grid);
        copy->SetName(Format("RewardItem{0}", index + 1));
        const auto widget = MakeRef<ActivityGrowingFundUIWidget>(copy, steps[index]);
        itemList.push_back(widget);
        widget->Refresh();
    }
    for (int index = steps.Count(); index < itemList.Count(); ++index) {
        itemList[index]->SetEnable(false);
    }
    if (const Handle<Grid> layout = grid->Get<Grid>()) {
        layout->Reposition();
    }
}

void ActivityGrowingFundUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    GrowthFundMgr& fund = GrowthFundMgr::Instance();
    fund.OnGetRwdAction.Add(this, &ActivityGrowingFundUIModule::OnGetReward);
    fund.OnInfoUpdateAction.Add(this, &ActivityGrowingFundUIModule::Refresh);
    Refresh();
}

void ActivityGrowingFundUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    GrowthFundMgr::Instance().OnGetRwdAction.RemoveAll(this);
    GrowthFundMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

void ActivityGrowingFundUIModule::OnGetReward(std::uint32_t stepId) {
    RewardFlyUI::Instance().ShowAtyRewardUI(eActivityType::eATT_GrowthFund, kStepRewardType, stepId, kAtOnce);
    Refresh();
}

}  // namespace wm
