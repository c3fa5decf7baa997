/*
 * Sets up a page with two reward icons, bound once in the constructor, and leaves opening, closing
 * and refreshing to IActivityUIModule.
 */
#include "activities/events/pages/activity_daily_one_pay_page.h"

#include "activities/activity_type.h"
#include "engine/base/format.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {
namespace {

constexpr int kRewardIcons = 2;

}  // namespace

WM_ACTIVITY_PAGE(ActivityDailyOnePayUIModule, 18, eActivityType::eATT_DailyOnePay, "DailyOnePayContainer");

ActivityDailyOnePayUIModule::ActivityDailyOnePayUIModule(Handle<Node> node)
    : IActivityUIModule(std::move(node), eActivityType::eATT_DailyOnePay) {
    // Starts at 1 to match the node names, so RwdItemWidget1 lands at place 0.
    for (int place = 1; place <= kRewardIcons; ++place) {
        rwdItemWidgetList.push_back(MakeRef<RewardItemWidget>(BindNode(Format("RwdItemWidget{0}", place))));
    }
    BindNode("BuyButton");
}

}  // namespace wm
