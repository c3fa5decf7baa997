/*
 * Shows three store card widgets on one activity page. Each widget is bound to its node once and
 * then refreshed with a fixed charge id, both on opening and whenever MonthCardMgr reports new
 * card information.
 */
#include "activities/welfare/activity_month_card_page.h"

#include "activities/activity_type.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/store/charge_pages.h"

namespace wm {
namespace {

// These ids are handed to the widgets' Refresh and have to match the charge data. They do not
// follow the order of the widgets: the second takes 102 and the third 101.
constexpr std::uint32_t kMonthCardCharge = 100;
constexpr std::uint32_t kForeverCardCharge = 101;
constexpr std::uint32_t kGoodMonthCardCharge = 102;

}  // namespace

WM_ACTIVITY_PAGE(ActivityMonthCardUIModule, 15, eActivityType::eATYT_MonthCard, "CardContainer");

ActivityMonthCardUIModule::ActivityMonthCardUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATYT_MonthCard) {
    monthMonthCardWidget = MakeRef<StoreMonthCardItemWidget>(BindNode("MonthCardWidget"));
    goodMonthMonthCardWidget = MakeRef<StoreMonthCardItemWidget>(BindNode("MonthHonorableCardWidget"));
    foreverMonthCardWidget = MakeRef<StoreMonthCardItemWidget>(BindNode("ForeverCardWidget"));
}

void ActivityMonthCardUIModule::Refresh() {
    IActivityUIModule::Refresh();
    monthMonthCardWidget->Refresh(kMonthCardCharge);
    goodMonthMonthCardWidget->Refresh(kGoodMonthCardCharge);
    foreverMonthCardWidget->Refresh(kForeverCardCharge);
}

void ActivityMonthCardUIModule::OnPreOpen() {
    IActivityUIModule::OnPreOpen();
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &ActivityMonthCardUIModule::Refresh);
    Refresh();
}

void ActivityMonthCardUIModule::OnPreClose() {
    IActivityUIModule::OnPreClose();
    // Pairs with the Add in OnPreOpen, so a closed page is not refreshed.
    MonthCardMgr::Instance().OnMonthCardInfoAction.RemoveAll(this);
}

}  // namespace wm
