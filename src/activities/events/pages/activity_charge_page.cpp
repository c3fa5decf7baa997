/*
 * Shows the player's charge total and a row for each reward step, with its threshold and its
 * claim. Thresholds and the total are compared in the same unit and multiplied by ten only for
 * display. A row claims through ChargeRewardMgr, after checking anew that the step is reached and
 * not yet taken.
 */
#include "activities/events/pages/activity_charge_page.h"

#include "activities/activity_type.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/charge_reward_mgr.h"
#include "activities/window/activity_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/charge.pb.h"

namespace wm {
namespace {

constexpr auto kType = eActivityType::eATT_AccumulateCharge;
const ActivitySteps kSteps(kType);
// Display only: a condition of 6 is shown as 60 but still compared as 6.
constexpr float kShownPerUnit = 10;
constexpr Vec3 kListTop{30, -140, 0};
constexpr float kSpringStrength = 50;
constexpr std::uint32_t kNameBandWidth = 1000;

float Total() {
    return static_cast<float>(ChargeMgr::Instance().GetPayRealCurrencyNumber());
}

bool IsReached(const MSG::MsgActivityRewardItem& entry) {
    return entry.condition1 <= Total();
}

}  // namespace

WM_ACTIVITY_PAGE(ActivityChargeUIModule, 6, kType, "ChargeContainer");

void ActivityChargeWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    chargeLabel = Bind<Label>("TitleLabel/ValueLabel");
    BindStep(MSG_CHARGE_REWARD_GETREWARD_RES, {this, &ActivityChargeWidget::OnGet});
}

// An entry no longer listed leaves the cell as it was.
void ActivityChargeWidget::RefreshUI(std::uint32_t rwdId) {
    const Ref<MSG::MsgActivityRewardItem> entry = kSteps.Get(rwdId);
    if (!entry) {
        return;
    }
    // Kept for OnGet, which acts on the step shown last.
    atyRwdItem = entry;
    chargeLabel->SetText(
        MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", entry->condition1 * kShownPerUnit));
    ShowStep(rwdId, entry, ChargeRewardMgr::Instance().IsGetReward(rwdId), IsReached(*entry));
}

// 1000 for a step to claim, 2000 ahead, 3000 taken, plus the id.
std::string ActivityChargeWidget::RowName(int band, std::uint32_t rwdId) const {
    // Step 12 in band 2 becomes "2012". Ids have to stay below 1000, since 1000 in band 1 would
    // give "2000" and run into the next band.
    return std::to_string(static_cast<std::uint32_t>(band) * kNameBandWidth + rwdId);
}

void ActivityChargeWidget::OnGet() {
    // The state may have changed since the row was drawn, so both conditions are tested again. A
    // row that has shown no step sends nothing.
    if (atyRwdItem && !ChargeRewardMgr::Instance().IsGetReward(atyRwdItem->atyRwdId) &&
        IsReached(*atyRwdItem)) {
        ChargeRewardMgr::Instance().GetRewardReq(atyRwdItem->atyRwdId);
    }
}

ActivityChargeUIModule::ActivityChargeUIModule(Handle<Node> node)
    : StepTotalPage(std::move(node), kType, "ScrollView/ChargeWidget") {
    chargeValueLabel = Bind<Label>("ChargeTitleLabel/NumberLabel");
}

bool ActivityChargeUIModule::IsReached(const MSG::MsgActivityRewardItem& entry) const {
    // The qualifier is needed: a plain IsReached would find this member and call itself without
    // end.
    return wm::IsReached(entry);
}

void ActivityChargeUIModule::Refresh() {
    IActivityUIModule::Refresh();
    // The total is scaled like the rows' thresholds, so the player can compare the two numbers
    // directly.
    chargeValueLabel->SetText(MsgCfgTool::GetMsgCfgFormat(
        "ActivityChargeUIModule_0",
        ChargeMgr::Instance().GetPayRealCurrencyNumber() * static_cast<std::uint32_t>(kShownPerUnit)));
    // A step that is no longer listed keeps its cell.
    RefreshRows(false);
    // Each refresh brings the list back to its starting position; without a scroll view this step
    // is skipped.
    if (const Handle<ScrollView> scroll = Bind<ScrollView>("ScrollView")) {
        scroll->SpringTo(kListTop, kSpringStrength);
    }
}

}  // namespace wm
