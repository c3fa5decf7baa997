/*
 * Runs a page of up to three daily meal times at which stamina can be claimed free, or bought with
 * diamonds once the time has passed. PowerMgr tells whether a meal is on, over or already taken,
 * and each row turns those answers into its buttons and marks. Claims go from the row to PowerMgr,
 * whose actions bring the page back to show what was gained. While open, the page also redraws
 * every second, since a meal can begin or end with no message arriving.
 */
#include "activities/events/pages/activity_food_page.h"

#include "activities/activity_type.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/toasts/reward_fly_ui.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/stamina_config.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

constexpr int kRowCount = 3;

}  // namespace

WM_ACTIVITY_PAGE(ActivityFoodUIModule, 16, eActivityType::eATYT_Food, "FoodContainer");

ActivityFoodWidget::ActivityFoodWidget(Handle<Node> node) : UIView(std::move(node)) {
    getByDiamondButton = BindNode("GetByDiamondButton");
    diamondLabel = Bind<Label>("GetByDiamondButton/NumLabel");
    getButton = BindNode("GetButton");
    grayButton = BindNode("GrayButton");
    gotSprite = BindNode("GetOverSprite");
    topSprite = BindNode("TopSprite");
    timeLabel = Bind<Label>("TimeLabel");
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    // Each button is registered with the id of the reply to its own request, so the two must not
    // be swapped.
    tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "GetByDiamondButton",
                                                 {this, &ActivityFoodWidget::OnGetByDiamond},
                                                 MSG_POWER_GET_POWER_USE_DIAMOND_RES);
    tools.SetButtonEvent_MsgCallbackResumeNormal(parentGO, "GetButton", {this, &ActivityFoodWidget::OnGet},
                                                 MSG_POWER_GET_POWER_RES);
}

std::string ActivityFoodWidget::getTimeString(const PowerConfig& config, bool inTime) {
    const char* pattern = inTime ? "[2EF28AFF]{0}:00-{1}:00[-]" : "{0}:00-{1}:00";
    // The table holds whole hours and the minutes are fixed text, so 12 and 14 give 12:00-14:00.
    return Format(pattern, config.StartTime, config.EndTime);
}

void ActivityFoodWidget::Refresh(const Ref<PowerConfig>& config) {
    powerCfg = config;
    const PowerMgr& power = PowerMgr::Instance();
    const bool isTaken = power.IsTimeFreshPowerGet(config->ID);
    const bool inTime = power.IsInGetPowerTime(config->ID);
    const bool isPassed = power.IsPassGetPowerTime(config->ID);
    // An untaken meal shows one button: grey before its hours, the free claim during them and the
    // diamond claim after. A taken meal hides both claims and shows the mark instead.
    getByDiamondButton->SetActive(isPassed && !isTaken);
    getButton->SetActive(inTime && !isTaken);
    grayButton->SetActive(!inTime && !isPassed);
    gotSprite->SetActive(isTaken);
    topSprite->SetActive(!isTaken);
    timeLabel->SetText(getTimeString(*config, inTime));
    diamondLabel->SetText(std::to_string(config->CostDiamond));
}

void ActivityFoodWidget::OnGet() {
    if (powerCfg) {
        PowerMgr::Instance().GetPowerReq(powerCfg->ID);
    }
}

void ActivityFoodWidget::OnGetByDiamond() {
    if (!powerCfg) {
        return;
    }
    const std::string question =
        MsgCfgTool::GetMsgCfgFormat("ActivityFoodWidget_0", powerCfg->CostDiamond, powerCfg->PowerNumber);
    // Nothing is sent yet; BuyLate is handed to the box as the action for the player's answer.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, question,
                                          {this, &ActivityFoodWidget::BuyLate});
}

void ActivityFoodWidget::BuyLate() {
    // The balance is checked on confirming, not when the question is asked, and having exactly the
    // price is enough. powerCfg needs no test here, because OnGetByDiamond has made it and Refresh
    // never sets it to null.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < powerCfg->CostDiamond) {
        // The hint is put off through DelayFrameAction instead of being shown from within the
        // box's callback.
        CoDelegator::DelayFrameAction({this, [] { HintsUI::Instance().ShowByMsgId("LackDiamond"); }});
        return;
    }
    PowerMgr::Instance().GetPowerByDimaondReq(powerCfg->ID);
}

ActivityFoodUIModule::ActivityFoodUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATYT_Food) {
    // A row whose node is missing keeps its place, so that each meal goes to its own row.
    for (int row = 1; row <= kRowCount; ++row) {
        const Handle<Node> rowNode = parentGO->Find(Format("Widget{0}", row));
        widgets.push_back(rowNode ? MakeRef<ActivityFoodWidget>(rowNode) : nullptr);
    }
}

bool ActivityFoodUIModule::IsHaveRedPoint() const {
    const PowerMgr& power = PowerMgr::Instance();
    return PowerConfigTool::GetSortedCfgs().Any([&](const Ref<PowerConfig>& config) {
        // Only a free claim raises the point; a missed meal that could still be bought does not.
        return power.IsInGetPowerTime(config->ID) && !power.IsTimeFreshPowerGet(config->ID);
    });
}

// The meal's hours pass without a push, so the page follows the clock while it is open.
void ActivityFoodUIModule::Refresh() {
    const List<Ref<PowerConfig>>& meals = PowerConfigTool::GetSortedCfgs();
    // Rows and meals are paired by index and the shorter list ends the loop, so a fourth meal is
    // not shown and a row without a meal stays as it is. Rows with no node are null and skipped.
    for (int row = 0; row < widgets.Count() && row < meals.Count(); ++row) {
        if (widgets[row]) {
            widgets[row]->Refresh(meals[row]);
        }
    }
}

void ActivityFoodUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    PowerMgr& power = PowerMgr::Instance();
    power.OnPowerTimeFreshAction.Add(this, &ActivityFoodUIModule::onSync);
    power.OnGetPowerAction.Add(this, &ActivityFoodUIModule::onGetPower);
    power.OnGetPowerByDiamondAction.Add(this, &ActivityFoodUIModule::onGetPower);
    // The clock registration brings OnTimeEvent, and OnPreClose must end it along with the three
    // actions.
    TimeMgr::Instance().RegisterTimeModule(this);
    Refresh();
}

void ActivityFoodUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    PowerMgr& power = PowerMgr::Instance();
    power.OnPowerTimeFreshAction.RemoveAll(this);
    power.OnGetPowerAction.RemoveAll(this);
    power.OnGetPowerByDiamondAction.RemoveAll(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ActivityFoodUIModule::OnTimeEvent(eTimeEventType eTET) {
    // Other time events are ignored; the tick each second is enough to switch the buttons when a
    // meal starts or ends.
    if (eTET == eTimeEventType::eTET_Second) {
        Refresh();
    }
}

void ActivityFoodUIModule::onSync() {
    Refresh();
}

void ActivityFoodUIModule::onGetPower(std::uint32_t id) {
    // Free and bought claims both end here and show the amount from the meal's table entry. An
    // unknown id shows nothing, and the rows follow with the next second's refresh.
    if (const Ref<PowerConfig> meal = PowerConfigMgr::Instance().GetConfig(id)) {
        RewardFlyUI::Instance().ShowRewardItemList(
            {MakeRef<RewardItem>(eRewardItemType::eRTT_Power, 0, meal->PowerNumber)}, false);
    }
}

}  // namespace wm
