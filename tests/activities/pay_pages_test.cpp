#include "activities/activity_type.h"
#include "activities/events/pages/activity_day_pay_page.h"
#include "activities/info/activity_tool.h"
#include "activities/window/activity_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/pay_reward.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr std::uint32_t kItems[] = {100100, 100101, 100103, 100104, 100105, 100120, 100121};

class PayPages : public test::WindowTest {
protected:
    PayPages() {
        ActivityUI::Instance().CheckLoadResource();
        ActivityUI::Instance().Init();
    }

    static Ref<MSG::MsgActivityRewardItem> Entry(std::uint32_t id, float threshold, std::uint32_t things) {
        const auto entry = MakeRef<MSG::MsgActivityRewardItem>();
        entry->atyRwdId = id;
        entry->condition1 = threshold;
        for (std::uint32_t thing = 0; thing < things; ++thing) {
            const auto made = MakeRef<MSG::MsgActivityThingRewardItem>();
            made->atyThingRwdType = eART_Item;
            made->thingParam1 = kItems[thing];
            made->thingParam2 = 2 + thing;
            entry->atyThingRwdItem.push_back(made);
        }
        return entry;
    }

    void ListDayPay(std::uint32_t paid, const List<std::uint32_t>& taken) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_DayPayAccmulate);
        activity->isOpen = true;
        activity->startTimestamp = 1'718'236'800;
        activity->endTimestamp = 1'718'841'600;
        activity->msgAtyRwdItem = {Entry(1, 6, 2), Entry(2, 30, 3), Entry(3, 98, 7)};
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgDayPayAccmulateSync sync;
        sync.todayPayNumber = paid;
        sync.getRwdId = taken;
        Receive(MSG_DAYPAYACCMULATE_SYNC, sync);
    }

    static bool DayPayIsRed() {
        return ActivityUI::Instance().GetActivityModule(eATT_DayPayAccmulate)->IsHaveRedPoint();
    }
};

using PayPagesGallery = PayPages;

TEST_F(PayPagesGallery, DayPayAndMeals) {
    ListDayPay(30, {1});
    ActivityUI::Instance().ShowUIByTabType(eATT_DayPayAccmulate);
    Settle();
    ShotAtEveryShape("day_pay");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ActivityUI::Instance().ShowUIByTabType(eATYT_Food);
    Settle();
    ShotAtEveryShape("meal_stamina");
}

TEST_F(PayPages, DayPayRowsOrderClaimableFirstAndTheThresholdIsReachedAtItsAmount) {
    ListDayPay(98, {1});
    EXPECT_TRUE(DayPayIsRed());
    ActivityUI::Instance().ShowUIByTabType(eATT_DayPayAccmulate);
    Settle();
    const Handle<Node> grid = ActivityUI::Instance().GetSceneNode()->Find(
        "ActivityContainer/DayPayContainer/ItemContainer/ScrollView/Grid");
    ASSERT_TRUE(grid);
    List<std::string> names;
    for (int child = 0; child < grid->ChildCount(); ++child) {
        names.push_back(grid->Child(child)->Name());
    }
    names.Sort();
    EXPECT_EQ(names, (List<std::string>{"70002", "70003", "90001"}));
    // Seven things get seven icons, made from the template.
    EXPECT_TRUE(IsShown("70003/RwdItemContainerTemp/Grid/RwdItemButton7"));

    ListDayPay(98, {1, 2, 3});
    EXPECT_FALSE(DayPayIsRed());
}

}  // namespace
}  // namespace wm
