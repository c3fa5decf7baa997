#include "activities/welfare/activity_daily_sign_page.h"

#include "activities/activity_type.h"
#include "activities/welfare/daily_sign_config.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/anim/animator.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/daily_sign.pb.h"
#include "quests/guide/guide_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_split_progress_bar.h"

namespace wm {
namespace {

constexpr std::uint32_t kBoxCount = 3;
constexpr float kBoxRatios[kBoxCount] = {0.259F, 0.608F, 1.0F};
constexpr std::uint32_t kDayNameBase = 1000;
constexpr float kRewardScale = 0.8F;
constexpr char kBoxGlow[] = "UI_BoxTips";
constexpr bool kQueued = false;

// The day the player signs next, or signed today.
std::uint32_t TodayCell() {
    const DailySignMgr& signs = DailySignMgr::Instance();
    return signs.IsTodaySign() ? signs.GetTotalSign() : signs.GetTotalSign() + 1;
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityDailySignUIModule, 17, eActivityType::eATYT_DailySign, "SignInConainer");

ActivityDailySignBoxWidget::ActivityDailySignBoxWidget(Handle<Node> node, Ref<DailySignBoxConfig> row)
    : UIView(std::move(node)), boxCfg(std::move(row)) {
    offSprite = BindNode("OffSprite");
    onSprite = BindNode("ONSprite");
    lightSprite = BindNode("LightSprite");
    signSprite = BindNode("Sign/Sprite");
    // Only the node's state counts; the glow is the effect's drawing.
    if (const Handle<Sprite> light = lightSprite->Get<Sprite>()) {
        light->SetEnabled(false);
    }
    if (const Handle<Label> label = Bind<Label>("Sign/Label"); label && boxCfg) {
        label->SetText(std::to_string(boxCfg->SignDay));
    }
    const Handle<Button> button = Bind<Button>();
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        button, {this, &ActivityDailySignBoxWidget::OnClick}, MSG_DAILY_SIGN_GETBOX_RES);
    button->onLongPress.Add(this, &ActivityDailySignBoxWidget::OnLongPress);
    button->onRelease.Add(this, &RewardPressUI::Hide);
}

void ActivityDailySignBoxWidget::Refresh() {
    if (!boxCfg) {
        return;
    }
    const DailySignMgr& signs = DailySignMgr::Instance();
    const bool taken = signs.IsGetBox(boxCfg->Id);
    const bool claimable = !taken && signs.GetTotalSign() >= boxCfg->SignDay;
    lightSprite->SetActive(claimable);
    signSprite->SetActive(claimable);
    offSprite->SetActive(taken);
    onSprite->SetActive(!taken);
    if (claimable && !glowEffect) {
        glowEffect = UILogicToolMgr::Instance().GetUIEffect(kBoxGlow);
        if (glowEffect) {
            glowEffect->SetParent(onSprite, false);
        }
        UILogicToolMgr::Instance().PlayItemShake(onSprite);
    } else if (!claimable && glowEffect) {
        glowEffect->Destroy();
        glowEffect = nullptr;
        if (const Handle<Animation> shake = onSprite->Get<Animation>()) {
            shake->Stop();
        }
    }
}

void ActivityDailySignBoxWidget::OnClick() {
    if (!boxCfg) {
        return;
    }
    DailySignMgr& signs = DailySignMgr::Instance();
    if (signs.IsGetBox(boxCfg->Id)) {
        HintsUI::Instance().ShowByMsgId("ActivityDailySignBoxWidget_0");
    } else if (signs.GetTotalSign() >= boxCfg->SignDay) {
        signs.GetBoxReq(boxCfg->Id);
    } else {
        HintsUI::Instance().ShowByMsgId("ActivityDailySignBoxWidget_1");
    }
}

void ActivityDailySignBoxWidget::OnLongPress() {
    if (boxCfg) {
        RewardPressUI::Instance().ShowBeside(boxCfg->rwdCfgMgr.GetRewardItemList(), onSprite);
    }
}

void ActivityDailySignGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    rewardWidget = MakeRef<RewardItemWidget>(parentGO);
    signedBgSprite = BindNode("SignedBgSprite");
    maskSprite = BindNode("MaskSprite");
    dayLabel = Bind<Label>("DayLabel");
    vipSprite = BindNode("VipSprite");
    vipLabel = Bind<Label>("VipSprite/VipLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        rewardWidget->GetButton(), {this, &ActivityDailySignGridItem::OnSignClick}, MSG_DAILY_SIGN_SIGN_RES);
    // Holding a day tells what it gives, pets included, in the item tip.
    rewardWidget->SetItemPressAction([this] {
        const Ref<RewardItem> reward = rewardWidget->GetRewardItem();
        if (reward && reward->IsValid()) {
            ItemPressUI::Instance().ShowBeside(reward, parentGO);
        }
    });
}

void ActivityDailySignGridItem::Refresh(const Ref<DailySignConfig>& row) {
    // A pooled cell may have shown another day.
    Clear();
    dailySignCfg = row;
    SetName(std::to_string(row->Id + kDayNameBase));
    const RewardList rewards = row->rwdCfgMgr.GetRewardItemList();
    if (rewards.Count() != 1) {
        return;
    }
    rewardWidget->ShowRewardItem(rewards.front());
    rewardWidget->GetItemSprite()->GetNode()->SetLocalScale(Vec3(kRewardScale));
    dayLabel->SetText(std::to_string(row->Id));
    maskSprite->SetActive(DailySignMgr::Instance().GetTotalSign() >= row->Id);
    signedBgSprite->SetActive(row->Id == TodayCell());
    vipSprite->SetActive(row->VipDouble != 0);
    if (row->VipDouble != 0) {
        vipLabel->SetText(Format("V{0}", row->VipDouble));
    }
}

void ActivityDailySignGridItem::Clear() {
    IGridItemValue::Clear();
    dailySignCfg = nullptr;
    rewardWidget->Clear();
    dayLabel->SetText("");
    maskSprite->SetActive(false);
    signedBgSprite->SetActive(false);
    vipSprite->SetActive(false);
}

void ActivityDailySignGridItem::OnSignClick() {
    DailySignMgr& signs = DailySignMgr::Instance();
    if (dailySignCfg && !signs.IsTodaySign() && dailySignCfg->Id == signs.GetTotalSign() + 1) {
        signs.SignReq();
    }
}

ActivityDailySignUIModule::ActivityDailySignUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATYT_DailySign) {
    signNumberLabel = Bind<Label>("TopContainer/Label");
    dayGrid = MakeRef<UIGridTemplate<std::uint32_t, ActivityDailySignGridItem>>(
        Bind<Grid>("DayScrollView/Grid"), BindNode("DayScrollView/DaySignWidget"));
    listHome = ListHome(Bind<ScrollView>("DayScrollView"));
}

bool ActivityDailySignUIModule::IsHaveRedPoint() const {
    return !DailySignMgr::Instance().IsTodaySign();
}

void ActivityDailySignUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    refresh(true);
    DailySignMgr& signs = DailySignMgr::Instance();
    signs.OnInfoUpdateAction.Add(this, [this] { refresh(false); });
    signs.SignReq();
    signs.OnGetBoxRes.Add(this, &ActivityDailySignUIModule::OnGetBoxRes);
}

void ActivityDailySignUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    DailySignMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    DailySignMgr::Instance().OnGetBoxRes.RemoveAll(this);
}

void ActivityDailySignUIModule::BuildBoxes() {
    splitProgressBar = MakeRef<UISplitProgressBar>(Bind<ProgressBar>("TopContainer/NewProgressBar"));
    OrderedMap<std::uint32_t, float> stages;
    for (std::uint32_t id = 1; id <= kBoxCount; ++id) {
        const Ref<DailySignBoxConfig> row = DailySignBoxConfigMgr::Instance().GetConfig(id);
        boxWidgets.push_back(
            MakeRef<ActivityDailySignBoxWidget>(BindNode(Format("TopContainer/Button{0}", id)), row));
        if (row) {
            stages.Set(row->SignDay, kBoxRatios[id - 1]);
        }
    }
    splitProgressBar->SetPeriodRatio(std::move(stages));
    hasInitBox = true;
}

void ActivityDailySignUIModule::refresh(bool reposition) {
    if (!hasInitBox) {
        BuildBoxes();
    }
    const std::uint32_t total = DailySignMgr::Instance().GetTotalSign();
    signNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ActivityDailySignUIModule_0", total));
    splitProgressBar->SetValue(total);
    for (const Ref<ActivityDailySignBoxWidget>& box : boxWidgets) {
        box->Refresh();
    }
    dayGrid->RemoveAll();
    for (const auto& [id, row] : DailySignConfigMgr::Instance().config) {
        dayGrid->GetOrAdd(id)->Refresh(row);
    }
    dayGrid->RePositionNow();
    if (reposition) {
        listHome.SpringBack();
    }
}

Task ActivityDailySignUIModule::openUICO() {
    co_await NextFrame();
    while (GuideMgr::Instance().IsGuiding()) {
        co_await NextFrame();
    }
    co_await NextFrame();
    SetVisible(true);
}

void ActivityDailySignUIModule::OnGetBoxRes(Ref<MSG::MsgDailySignGetBoxRes> reply) {
    if (const Ref<DailySignBoxConfig> row = DailySignBoxConfigMgr::Instance().GetConfig(reply->cfgId)) {
        RewardUI::Instance().ShowRewardUI(row->rwdCfgMgr.GetRewardItemList(), kQueued);
    }
}

}  // namespace wm
