/*
 * Shows thresholds of spent diamonds and claims their rewards, comparing each entry's condition1
 * with the total held by DiamondCostRewardMgr. The row adds its own text, name and claim to
 * RewardStepRow, and the page supplies StepTotalPage with the test for a reached entry. Refresh
 * writes the total, has the base refresh the rows and then moves the list back to its top.
 */
#include "activities/events/pages/activity_diamond_cost_page.h"

#include "activities/activity_type.h"
#include "activities/events/pay/diamond_cost_reward_mgr.h"
#include "activities/window/activity_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/diamond_reward.pb.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_DiamondCost;
const ActivitySteps kSteps(kType);
constexpr Vec3 kListTop{30, -140, 0};
constexpr float kSpringStrength = 50;
constexpr std::uint32_t kBandStep = 1000;

bool IsReached(const MSG::MsgActivityRewardItem& entry) {
    return entry.condition1 <= static_cast<float>(DiamondCostRewardMgr::Instance().GetCurCostDiamond());
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityDiamondCostUIModule, 11, kType, "DiamondCostContainer");

void ActivityDiamondCostWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    diamondLabel = Bind<Label>("TitleLabel/ValueLabel");
    BindStep(MSG_DIAMOND_REWARD_GETRWD_RES, {this, &ActivityDiamondCostWidget::OnGet});
}

void ActivityDiamondCostWidget::RefreshUI(std::uint32_t rwdId) {
    const Ref<MSG::MsgActivityRewardItem> entry = kSteps.Get(rwdId);
    // An id without an entry leaves the row, and the entry it would claim, unchanged.
    if (!entry) {
        return;
    }
    atyRwdItem = entry;
    diamondLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", entry->condition1));
    ShowStep(rwdId, entry, DiamondCostRewardMgr::Instance().IsGetReward(rwdId), IsReached(*entry));
}

// The list sorts these as text, so ids of 1000 and above fall out of their bands' order.
std::string ActivityDiamondCostWidget::RowName(int band, std::uint32_t rwdId) const {
    // Band 2 with id 12 gives "2012".
    return std::to_string(rwdId + static_cast<std::uint32_t>(band) * kBandStep);
}

void ActivityDiamondCostWidget::OnGet() {
    DiamondCostRewardMgr& mgr = DiamondCostRewardMgr::Instance();
    // The conditions are checked again at the click, so an unfilled, claimed or unreached row
    // sends no request.
    if (atyRwdItem && !mgr.IsGetReward(atyRwdItem->atyRwdId) && IsReached(*atyRwdItem)) {
        mgr.GetRewardReq(atyRwdItem->atyRwdId);
    }
}

ActivityDiamondCostUIModule::ActivityDiamondCostUIModule(Handle<Node> node)
    : StepTotalPage(std::move(node), kType, "ScrollView/DiamondWidget") {
    valueLabel = Bind<Label>("DiamondTitleLabel/NumberLabel");
}

bool ActivityDiamondCostUIModule::IsReached(const MSG::MsgActivityRewardItem& entry) const {
    // The wm:: prefix is needed: inside the class the plain name finds this method, which would
    // then call itself without end.
    return wm::IsReached(entry);
}

void ActivityDiamondCostUIModule::Refresh() {
    IActivityUIModule::Refresh();
    valueLabel->SetText(Format("{0}", DiamondCostRewardMgr::Instance().GetCurCostDiamond()));
    // Rows of entries no longer listed stay as they were.
    RefreshRows(false);
    // The view is looked up at each refresh, and a page without one just skips the scroll.
    if (const Handle<ScrollView> scroll = Bind<ScrollView>("ScrollView")) {
        scroll->SpringTo(kListTop, kSpringStrength);
    }
}

}  // namespace wm
