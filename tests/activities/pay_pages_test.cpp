/*
 * Drives the pay pages of the activity window and checks their rows, buttons and red points. A
 * List helper delivers the activity's entries first and the player's progress after them; the test
 * then opens the page by its type, lets it settle and reads nodes by path. Entries give thresholds
 * and rewards, progress gives the amount reached and what was already taken, and a row's state
 * comes from both. On the pages with steps a row's node name includes that state, so a path can
 * stop matching once the state changes.
 */
#include "activities/activity_type.h"
#include "activities/events/pages/activity_day_pay_page.h"
#include "activities/info/activity_tool.h"
#include "activities/window/activity_ui.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/diamond_reward.pb.h"
#include "protocol/activity/month_card.pb.h"
#include "protocol/activity/pay_reward.pb.h"
#include "support/game/window_test.h"
#include "support/list_rest.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"

namespace wm {
namespace {

using enum eActivityType;

// Unix seconds: the end is 604,800 later, which is exactly seven days.
constexpr std::uint32_t kWeekStart = 1'718'236'800;
constexpr std::uint32_t kWeekEnd = 1'718'841'600;
// Entry indexes this list by position, so no entry may ask for more than the seven things here.
constexpr std::uint32_t kItems[] = {100100, 100101, 100103, 100104, 100105, 100120, 100121};

class PayPages : public test::WindowTest {
protected:
    PayPages() {
        ActivityUI::Instance().CheckLoadResource();
        ActivityUI::Instance().Init();
    }

    // Builds one reward step. condition1 holds the threshold, and things is the number of item
    // rewards to attach: 3 gives items 100100, 100101 and 100103 with second parameters 2, 3 and
    // 4.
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

    // Offers steps at 6, 30 and 98. With paid at 30 and taken as {1}, the first step is taken, the
    // second can be claimed and the third is still ahead.
    void ListDayPay(std::uint32_t paid, const List<std::uint32_t>& taken) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_DayPayAccmulate);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        activity->msgAtyRwdItem = {Entry(1, 6, 2), Entry(2, 30, 3), Entry(3, 98, 7)};
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgDayPayAccmulateSync sync;
        sync.todayPayNumber = paid;
        sync.getRwdId = taken;
        Receive(MSG_DAYPAYACCMULATE_SYNC, sync);
    }

    // Each tuple holds the id, the claims open and the claims made. An id that is left out gets no
    // progress entry.
    void ListOnePay(std::initializer_list<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> states) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATYT_OnePay);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        // Prices of 60, 320 and 680 diamonds in the charge table, each claimable twice.
        for (const auto& [id, price] : {std::pair{1u, 4.99F}, {2u, 0.99F}, {3u, 9.99F}}) {
            const auto entry = Entry(id, price, id);
            entry->condition2 = 2;
            activity->msgAtyRwdItem.push_back(entry);
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgOnePayInfoSync sync;
        for (const auto& [id, canGet, hadGet] : states) {
            const auto item = MakeRef<MSG::MsgOnePayInfoItem>();
            item->rwdId = id;
            item->canGetNumber = canGet;
            item->hadGetNumber = hadGet;
            sync.onePayItems.push_back(item);
        }
        Receive(MSG_ONEPAY_INFO_SYNC, sync);
    }

    // Reads the row titles in the order the grid lays them out, which can differ from the order of
    // the child nodes. Callers open the page and settle first, so the rows exist by then.
    static List<std::string> RowsInOrder(std::string_view container) {
        const Handle<Node> grid = ActivityUI::Instance().GetSceneNode()->Find(
            Format("ActivityContainer/{0}/ItemContainer/ScrollView/Grid", container));
        List<std::string> shown;
        for (const Handle<Node>& row : grid->Get<Grid>()->SortedChildren()) {
            shown.push_back(row->Find("TitleLabel/ValueLabel")->Get<Label>()->Text());
        }
        return shown;
    }

    // Ids count up from 1 in the order of the thresholds, so a taken list of {1} means the first
    // threshold passed. A shorter list drops ids from the end.
    void ListDiamondCost(const List<float>& thresholds, std::uint32_t spent,
                         const List<std::uint32_t>& taken) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_DiamondCost);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        for (int place = 0; place < thresholds.Count(); ++place) {
            activity->msgAtyRwdItem.push_back(
                Entry(static_cast<std::uint32_t>(place) + 1, thresholds[place], 2));
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgDiamondRewardInfoSync sync;
        sync.costDiamond = spent;
        sync.getRwdCfgId = taken;
        Receive(MSG_DIAMOND_REWARD_INFO_SYNC, sync);
    }

    static List<std::string> SpendingRows() {
        const Handle<Node> grid = ActivityUI::Instance().GetSceneNode()->Find(
            "ActivityContainer/DiamondCostContainer/ScrollView/Grid");
        List<std::string> shown;
        for (const Handle<Node>& row : grid->Get<Grid>()->SortedChildren()) {
            shown.push_back(row->Find("TitleLabel/ValueLabel")->Get<Label>()->Text());
        }
        return shown;
    }

    void ListDailyGifts(int count, const List<std::uint32_t>& bought) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_DailyOneThreeSix);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        for (int place = 0; place < count; ++place) {
            // Gifts get ids from 130 up and one more thing each time: 2, 3, 4. The seven kItems
            // therefore allow a count of at most 6.
            activity->msgAtyRwdItem.push_back(Entry(130 + static_cast<std::uint32_t>(place), 0, 2 + place));
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgDailyGiftRewardInfoSync sync;
        sync.rwdId = bought;
        Receive(MSG_DAILYGIFTREWARD_INFO_SYNC, sync);
    }

    void ListDailyPay(std::uint32_t paidDays, const List<std::uint32_t>& taken) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_DailySixPay);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        for (std::uint32_t day = 1; day <= 5; ++day) {
            // Day n asks for n paid days. On day 5 the pet is inserted at the front, which makes
            // it that day's first reward, ahead of the two items.
            const auto entry = Entry(day, static_cast<float>(day), 2);
            if (day == 5) {
                const auto pet = MakeRef<MSG::MsgActivityThingRewardItem>();
                pet->atyThingRwdType = eART_Pet;
                pet->thingParam1 = 4;
                entry->atyThingRwdItem.Insert(0, pet);
            }
            activity->msgAtyRwdItem.push_back(entry);
        }
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        MSG::MsgDailyPayRewardInfoSync sync;
        sync.totalPayCnt = paidDays;
        sync.getRwdId = taken;
        Receive(MSG_DAILYPAYREWARD_INFO_SYNC, sync);
    }

    void ListCharge(std::uint32_t total, const List<std::uint32_t>& taken) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(eATT_AccumulateCharge);
        activity->isOpen = true;
        activity->startTimestamp = kWeekStart;
        activity->endTimestamp = kWeekEnd;
        activity->msgAtyRwdItem = {Entry(1, 30, 2), Entry(2, 60, 3)};
        MSG::MsgActivityInfoRes list;
        list.msgAtyInfos.push_back(activity);
        Receive(MSG_ACTIVITY_INFO_RES, list);
        // The charge total and the taken steps arrive in two separate messages, unlike the other
        // events with a helper here, where one progress message is enough.
        MSG::MsgChargeUserInfoSync charged;
        charged.chargeCurrencyNumber = total;
        Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, charged);
        MSG::MsgChargeRewardInfoSync rewards;
        rewards.getRwdId = taken;
        Receive(MSG_CHARGE_REWARD_INFO_SYNC, rewards);
    }

    static bool DayPayIsRed() {
        return ActivityUI::Instance().GetActivityModule(eATT_DayPayAccmulate)->IsHaveRedPoint();
    }
};

using PayPagesGallery = PayPages;

// The alias gives the screenshots a suite name of their own while the fixture stays the same
// class, so they can be filtered by name. Each page is hidden and settled before the next one is
// opened, which keeps one page's state out of the next page's shots.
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
    ActivityUI::Instance().SetVisible(false);
    Settle();
    // The first row can be claimed, the second has no progress entry and the third has used both
    // of its claims, so one shot covers three cases.
    ListOnePay({{1, 1, 0}, {3, 0, 2}});
    ActivityUI::Instance().ShowUIByTabType(eATYT_OnePay);
    Settle();
    ShotAtEveryShape("one_pay");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ListDiamondCost({300, 500, 1000}, 500, {1});
    ActivityUI::Instance().ShowUIByTabType(eATT_DiamondCost);
    Settle();
    ShotAtEveryShape("diamond_cost");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ListDailyGifts(3, {130});
    ActivityUI::Instance().ShowUIByTabType(eATT_DailyOneThreeSix);
    Settle();
    ShotAtEveryShape("daily_gifts");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ListDailyPay(3, {1, 2});
    ActivityUI::Instance().ShowUIByTabType(eATT_DailySixPay);
    Settle();
    ShotAtEveryShape("daily_pay");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ListCharge(30, {1});
    ActivityUI::Instance().ShowUIByTabType(eATT_AccumulateCharge);
    Settle();
    ShotAtEveryShape("accumulated_charge");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    const auto partner = MakeRef<MSG::MsgActivityInfo>();
    partner->atyType = static_cast<std::uint32_t>(eATT_Tolvek);
    partner->isOpen = true;
    partner->startTimestamp = kWeekStart;
    partner->endTimestamp = kWeekEnd;
    partner->msgAtyRwdItem = {Entry(1, 0, 6)};
    MSG::MsgActivityInfoRes list;
    list.msgAtyInfos.push_back(partner);
    Receive(MSG_ACTIVITY_INFO_RES, list);
    ActivityUI::Instance().ShowUIByTabType(eATT_Tolvek);
    Settle();
    EXPECT_TRUE(Shows("0/1"));
    ShotAtEveryShape("partner_offer");
    MSG::MsgTolvekRewardInfoSync bought;
    bought.isTodayBuyed = true;
    // The page stays open here; the push alone must move its counter from 0/1 to 1/1.
    Receive(MSG_TOLVEK_REWARD_INFO_SYNC, bought);
    EXPECT_TRUE(Shows("1/1"));
    ShotAtEveryShape("partner_offer_bought");
    ActivityUI::Instance().SetVisible(false);
    Settle();
    const auto dailyOnePay = MakeRef<MSG::MsgActivityInfo>();
    dailyOnePay->atyType = static_cast<std::uint32_t>(eATT_DailyOnePay);
    dailyOnePay->isOpen = true;
    dailyOnePay->startTimestamp = kWeekStart;
    dailyOnePay->endTimestamp = kWeekEnd;
    // The assignment replaces the partner activity in the reused message. The new activity has no
    // reward entries, and its page shows the placeholder text.
    list.msgAtyInfos = {dailyOnePay};
    Receive(MSG_ACTIVITY_INFO_RES, list);
    ActivityUI::Instance().ShowUIByTabType(eATT_DailyOnePay);
    Settle();
    EXPECT_TRUE(Shows("Coming soon"));
    ShotAtEveryShape("daily_one_pay");
}

TEST_F(PayPages, TheChargeStepsShowTenfoldAndAStepAheadComesBeforeOneTaken) {
    ListCharge(30, {1});
    ActivityUI::Instance().ShowUIByTabType(eATT_AccumulateCharge);
    Settle();
    // Amounts sent as 30 and 60 appear as 300 and 600, so a check of a label has to use ten times
    // the number given to ListCharge.
    EXPECT_EQ(TextOf("ChargeContainer/ChargeTitleLabel/NumberLabel"), "300");
    const Handle<Node> grid =
        ActivityUI::Instance().GetSceneNode()->Find("ActivityContainer/ChargeContainer/ScrollView/Grid");
    List<std::string> shown;
    List<std::string> names;
    for (const Handle<Node>& row : grid->Get<Grid>()->SortedChildren()) {
        shown.push_back(row->Find("TitleLabel/ValueLabel")->Get<Label>()->Text());
        names.push_back(row->Name());
    }
    EXPECT_EQ(shown, (List<std::string>{"600", "300"}));
    // A name is the state times a thousand plus the id, with 2 for a step ahead and 3 for one
    // taken. Sorting by it puts 2002, the second step, before 3001, the first.
    EXPECT_EQ(names, (List<std::string>{"2002", "3001"}));
    EXPECT_FALSE(ActivityUI::Instance().GetActivityModule(eATT_AccumulateCharge)->IsHaveRedPoint());

    // A step that is no longer listed keeps its cell as it was.
    const auto onlySecond = MakeRef<MSG::MsgActivityInfo>();
    onlySecond->atyType = static_cast<std::uint32_t>(eATT_AccumulateCharge);
    onlySecond->isOpen = true;
    onlySecond->startTimestamp = kWeekStart;
    onlySecond->endTimestamp = kWeekEnd;
    onlySecond->msgAtyRwdItem = {Entry(2, 60, 3)};
    MSG::MsgActivityInfoRes list;
    list.msgAtyInfos.push_back(onlySecond);
    Receive(MSG_ACTIVITY_INFO_RES, list);
    // The grid handle taken before this refresh is used again after it, so the checks also need
    // the grid node itself to survive.
    ActivityUI::Instance().GetActivityModule(eATT_AccumulateCharge)->Refresh();
    Settle();
    ASSERT_TRUE(grid->Find("3001"));
    EXPECT_TRUE(grid->Find("3001")->ActiveSelf());
    EXPECT_EQ(grid->Find("3001")->Find("TitleLabel/ValueLabel")->Get<Label>()->Text(), "300");
}

// The HUD's mark is recomputed on the window's own list of events, and the charge total is not one of them.
TEST_F(PayPages, TheActivityIconsMarkFollowsTheWindowsEvents) {
    const auto iconIsRed = [] {
        return MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_Activity)->IsHaveRedPoint();
    };
    ListCharge(0, {});
    ASSERT_FALSE(iconIsRed());
    // The total is sent by itself, because ListCharge would deliver the activity list and the
    // taken steps as well, and the icon is to be tested against the total alone.
    MSG::MsgChargeUserInfoSync charged;
    charged.chargeCurrencyNumber = 600;
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, charged);
    // The module has to be red already, or the unchanged icon would prove nothing: 600 is past
    // both steps and neither is taken.
    ASSERT_TRUE(ActivityUI::Instance().GetActivityModule(eATT_AccumulateCharge)->IsHaveRedPoint());
    EXPECT_FALSE(iconIsRed());
    // An empty message is enough, since its arrival sets off the recount; the red then comes from
    // the charge steps reached before.
    Receive(MSG_MONTHCARD_INFO_SYNC, MSG::MsgMonthCardInfoSync());
    EXPECT_TRUE(iconIsRed());
}

TEST_F(PayPages, TheStepListsComeToRestWithTheirTopRowAtTheTop) {
    const std::pair<eActivityType, const char*> pages[] = {{eATT_DiamondCost, "DiamondCostContainer"},
                                                           {eATT_AccumulateCharge, "ChargeContainer"}};
    for (const auto& [type, page] : pages) {
        if (type == eATT_DiamondCost) {
            ListDiamondCost({300, 500, 1000}, 500, {1});
        } else {
            ListCharge(30, {1});
        }
        ActivityUI::Instance().ShowUIByTabType(type);
        // RunFor is used here instead of Settle to give the scroll view time to stop moving before
        // its position is measured.
        RunFor(1);
        const Handle<Node> view =
            ActivityUI::Instance().GetSceneNode()->Find(Format("ActivityContainer/{0}/ScrollView", page));
        EXPECT_TRUE(test::ListBeginsAtItsStart(*view->Get<ScrollView>(), *view->Find("Grid"))) << page;
        ActivityUI::Instance().SetVisible(false);
        Settle();
    }
}

TEST_F(PayPages, TheFirstUnopenedDayDecidesTheFivePaidDaysRedPoint) {
    const auto isRed = [] {
        return ActivityUI::Instance().GetActivityModule(eATT_DailySixPay)->IsHaveRedPoint();
    };
    // Days 1 and 2 are opened, so day 3 decides, and 3 paid days reach it. With 0 paid days and
    // nothing opened, day 1 decides and is not reached.
    ListDailyPay(3, {1, 2});
    EXPECT_TRUE(isRed());
    ListDailyPay(0, {});
    EXPECT_FALSE(isRed());
    ActivityUI::Instance().ShowUIByTabType(eATT_DailySixPay);
    Settle();
    // This time the page is already open, so the push has to redraw it. Box 2 turns to opened, box
    // 3 is marked as the one to open, and box 4, with 3 of its 4 days paid, is not.
    ListDailyPay(3, {1, 2});
    Settle();
    EXPECT_TRUE(IsShown("DailyPayRewardContainer/BoxButton2/OpenBoxSprite"));
    EXPECT_TRUE(IsShown("DailyPayRewardContainer/BoxButton3/SelectSprite"));
    EXPECT_FALSE(IsShown("DailyPayRewardContainer/BoxButton4/SelectSprite"));
}

TEST_F(PayPages, AGiftNoLongerListedKeepsItsCellAndABoughtOneIsDone) {
    ListDailyGifts(3, {});
    ActivityUI::Instance().ShowUIByTabType(eATT_DailyOneThreeSix);
    Settle();
    EXPECT_TRUE(IsShown("DailyGiftRewardContainer/GiftItem3"));
    // This list ends at id 131, so gift 132 is no longer in it. Its cell, GiftItem3, still reads
    // 0/1, while 131 sits in GiftItem2 and is now bought.
    ListDailyGifts(2, {131});
    ActivityUI::Instance().GetActivityModule(eATT_DailyOneThreeSix)->Refresh();
    Settle();
    EXPECT_TRUE(IsShown("DailyGiftRewardContainer/GiftItem3"));
    EXPECT_EQ(TextOf("DailyGiftRewardContainer/GiftItem3/LimitLabel"), "0/1");
    EXPECT_TRUE(IsShown("DailyGiftRewardContainer/GiftItem2/DisableSprite"));
    EXPECT_EQ(TextOf("DailyGiftRewardContainer/GiftItem2/LimitLabel"), "1/1");
}

// Neither waits for a reply: a box's claim is the server's to refuse, and a payment is guarded where it is
// made.
TEST_F(PayPages, ThePaidDaysBoxesAndTheGiftsBuyButtonsArePlainButtons) {
    ListDailyPay(3, {1, 2});
    ActivityUI::Instance().ShowUIByTabType(eATT_DailySixPay);
    Settle();
    Tap("DailyPayRewardContainer/BoxButton3");
    EXPECT_TRUE(Get<Button>("DailyPayRewardContainer/BoxButton3")->IsInteractable());
    ActivityUI::Instance().SetVisible(false);
    Settle();
    ListDailyGifts(3, {130});
    ActivityUI::Instance().ShowUIByTabType(eATT_DailyOneThreeSix);
    Settle();
    Tap("DailyGiftRewardContainer/GiftItem1/BuyButton");
    EXPECT_TRUE(Get<Button>("DailyGiftRewardContainer/GiftItem1/BuyButton")->IsInteractable());
}

TEST_F(PayPages, SpendingRowsOrderByStateAndEndedEntriesKeepTheirRows) {
    ListDiamondCost({300, 500, 1000}, 500, {});
    ActivityUI::Instance().ShowUIByTabType(eATT_DiamondCost);
    Settle();
    // Spending 500 reaches the 500 step exactly, so two rows can be claimed and 1000 is still
    // ahead.
    EXPECT_EQ(SpendingRows(), (List<std::string>{"300", "500", "1000"}));
    ListDiamondCost({300, 500, 1000}, 500, {1});
    Settle();
    EXPECT_EQ(SpendingRows(), (List<std::string>{"500", "1000", "300"}));
    // The leading digit of the name is the state: 1 can be claimed, 2 is ahead, 3 is taken; the
    // rest is the id. Taking the first step therefore moves 300 from the front to the end, behind
    // the 1000 that is not reached yet.
    EXPECT_TRUE(IsShown("DiamondCostContainer/ScrollView/Grid/3001/ButtonContainer/GetRwdSprite"));
    EXPECT_TRUE(IsShown("DiamondCostContainer/ScrollView/Grid/1002/ButtonContainer/GetButton"));
    EXPECT_TRUE(IsShown("DiamondCostContainer/ScrollView/Grid/2003/ButtonContainer/GoButton"));
    // Id 3 has gone from the list, yet its row stays between the claimable and the taken one, so
    // the order is the same as before.
    ListDiamondCost({300, 500}, 500, {1});
    ActivityUI::Instance().GetActivityModule(eATT_DiamondCost)->Refresh();
    Settle();
    EXPECT_EQ(SpendingRows(), (List<std::string>{"500", "1000", "300"}));
}

TEST_F(PayPages, OnePayRowsPutClaimsFirstAndOnlyACountAtTheLimitIsDone) {
    // The second is claimed exactly as often as it allows; the third more often, and offers a claim still.
    ListOnePay({{1, 1, 0}, {2, 1, 2}, {3, 1, 3}});
    ActivityUI::Instance().ShowUIByTabType(eATYT_OnePay);
    Settle();
    EXPECT_EQ(RowsInOrder("OnePayContainer"), (List<std::string>{"320", "680", "60"}));
    // The names fit a base less the diamonds: 90000 - 60 for the finished row, 100000 - 680 and
    // 100000 - 320 for the two that can be claimed. The higher name comes first, the opposite of
    // the charge and spending pages.
    EXPECT_TRUE(IsShown("OnePayContainer/89940/GetRwdSprite"));
    EXPECT_FALSE(IsShown("OnePayContainer/89940/GetButton"));
    EXPECT_FALSE(IsShown("OnePayContainer/99320/GetRwdSprite"));
    EXPECT_TRUE(IsShown("OnePayContainer/99320/GetButton"));
    EXPECT_TRUE(ActivityUI::Instance().GetActivityModule(eATYT_OnePay)->IsHaveRedPoint());

    // A claim leaves the button up: a second is the server's to refuse.
    const std::string get = "OnePayContainer/99680/GetButton";
    ASSERT_TRUE(IsShown(get));
    Tap(get);
    EXPECT_TRUE(Get<Button>(get)->IsInteractable());
}

TEST_F(PayPages, DayPayRowsOrderClaimableFirstAndTheThresholdIsReachedAtItsAmount) {
    // The 98 paid equals the highest threshold, so steps 2 and 3 can both be claimed; with a
    // strict comparison the third would not be.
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
    // The children were read in tree order, and sorting makes the comparison independent of it.
    // Names of claimable rows start with 7 and the taken one with 9, and they end in the entry's
    // id.
    names.Sort();
    EXPECT_EQ(names, (List<std::string>{"70002", "70003", "90001"}));
    // Seven things get seven icons, made from the template.
    EXPECT_TRUE(IsShown("70003/RwdItemContainerTemp/Grid/RwdItemButton7"));

    ListDayPay(98, {1, 2, 3});
    EXPECT_FALSE(DayPayIsRed());
}

// The claim is the request alone: the button stays up until the server's next push redraws the row.
TEST_F(PayPages, ADayPayClaimLeavesItsButtonUp) {
    ListDayPay(98, {1});
    ActivityUI::Instance().ShowUIByTabType(eATT_DayPayAccmulate);
    Settle();
    const std::string get = "DayPayContainer/ItemContainer/ScrollView/Grid/70002/ButtonContainer/GetButton";
    Tap(get);
    EXPECT_TRUE(Get<Button>(get)->IsInteractable());
    // The second tap uses the same path, so it also shows that the row kept its name: the 7 that
    // marks a claimable row would give way to a 9 if the row were redrawn as taken.
    Tap(get);
    EXPECT_TRUE(Get<Button>(get)->IsInteractable());
}

}  // namespace
}  // namespace wm
