/*
 * Shows up to three daily gifts, each with its rewards, a bought count and a buy button that opens
 * the payment window. The page reads the gifts from ActivityInfoMgr and their bought state from
 * DailyGiftRewardMgr, then hands both to the cells. It redraws on opening and, while open, at
 * every update from DailyGiftRewardMgr.
 */
#include "activities/events/pages/activity_daily_gift_page.h"

#include "activities/activity_type.h"
#include "activities/charge/official_pay_ui.h"
#include "activities/events/pay/daily_gift_reward_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/rewards/reward_item_widget.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_DailyOneThreeSix;
constexpr std::uint32_t kGiftGroup = 0;
constexpr int kGiftCount = 3;
constexpr int kRewardIcons = 4;
constexpr int kOncePerDay = 1;

}  // namespace

WM_ACTIVITY_PAGE(ActivityDailyOneThreeSixRewardUIModule, 10, kType, "DailyGiftRewardContainer");

DailyGiftRewardWidget::DailyGiftRewardWidget(Handle<Node> node) : UIView(std::move(node)) {
    limitLabel = Bind<Label>("LimitLabel");
    disableBuySprite = BindNode("BuyButton/DisableSprite");
    // Node names count from 1 and list places from 0, so RwdItemButton1 shows the first reward.
    for (int place = 1; place <= kRewardIcons; ++place) {
        rewardItemList.push_back(MakeRef<RewardItemWidget>(BindNode(Format("RwdItemButton{0}", place))));
    }
    UILogicToolMgr::Instance().SetButtonEvent(parentGO, "BuyButton", {this, &DailyGiftRewardWidget::OnBuy});
}

void DailyGiftRewardWidget::Refresh(int current, int limit, std::uint32_t chargeId,
                                    const RewardList& rewards) {
    // These three values are kept for OnBuy, which has to judge and pay for the gift now on
    // display.
    chargeCfgId = chargeId;
    curCount = current;
    limitCount = limit;
    limitLabel->SetText(Format("{0}/{1}", current, limit));
    // Only marks the button; OnBuy makes its own check against the limit.
    disableBuySprite->SetActive(current >= limit);
    for (int place = 0; place < rewardItemList.Count(); ++place) {
        // Icons beyond the rewards are hidden, so a shorter list leaves none from the gift before:
        // two rewards hide icons 3 and 4. Rewards past the fourth are not shown.
        rewardItemList[place]->SetVisible(rewards.HasIndex(place));
        if (rewards.HasIndex(place)) {
            rewardItemList[place]->ShowRewardItem(rewards[place]);
        }
    }
}

void DailyGiftRewardWidget::OnBuy() {
    // Both counts start at 0, so a cell that was never refreshed opens no payment. A bought gift,
    // at 1 of 1, opens none either.
    if (curCount < limitCount) {
        OfficialPayUI::Instance().ShowByChargeCfgId(chargeCfgId);
    }
}

ActivityDailyOneThreeSixRewardUIModule::ActivityDailyOneThreeSixRewardUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), kType) {
    for (int place = 1; place <= kGiftCount; ++place) {
        dailyGiftRewardWidgetList.push_back(
            MakeRef<DailyGiftRewardWidget>(BindNode(Format("InfoContainer/GiftItem{0}", place))));
    }
}

// A cell without a gift keeps what it showed.
void ActivityDailyOneThreeSixRewardUIModule::Refresh() {
    IActivityUIModule::Refresh();
    const auto gifts =
        ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(kType), kGiftGroup);
    Log::Debug("rwd item number -> {0}", gifts.Count());
    const DailyGiftRewardMgr& mgr = DailyGiftRewardMgr::Instance();
    // Stops at the shorter of the two lists, so a fourth gift has no cell and is left out.
    for (int place = 0; place < dailyGiftRewardWidgetList.Count() && place < gifts.Count(); ++place) {
        const Ref<MSG::MsgActivityRewardItem>& gift = gifts[place];
        if (!gift) {
            continue;
        }
        // The reward id also serves as the charge id that the cell pays with. A bought gift shows
        // 1/1 with its button marked, any other 0/1.
        dailyGiftRewardWidgetList[place]->Refresh(mgr.IsHaveGetRwd(gift->atyRwdId) ? kOncePerDay : 0,
                                                  kOncePerDay, gift->atyRwdId,
                                                  ActivityTool::GetAtyRwdThingList(gift));
    }
}

void ActivityDailyOneThreeSixRewardUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    // Updates that came while the page was closed did not reach it, so it draws the present state
    // before it subscribes.
    Refresh();
    DailyGiftRewardMgr::Instance().OnInfoUpdateAction.Add(this,
                                                          &ActivityDailyOneThreeSixRewardUIModule::Refresh);
}

void ActivityDailyOneThreeSixRewardUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Pairs with the Add in OnPreOpen; otherwise updates would still redraw the closed page, and
    // reopening would subscribe it again.
    DailyGiftRewardMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

}  // namespace wm
