/*
 * Tests the daily task page, its activeness chests and the manager behind them with pushes made by
 * hand. The usual path is to fill a table, push task records or totals, open the daily tab and
 * read the cells by their key. Cells are renamed as their state changes, because the name carries
 * the sort order, so NameOf is asked again after each push. Task records and activeness come in
 * separate messages and live by different rules on a disconnect.
 */
#include "activities/charge/month_card_config.h"
#include "activities/daily/daily_activeness_reward_container.h"
#include "activities/daily/daily_config.h"
#include "activities/daily/daily_info_widget.h"
#include "activities/daily/daily_mgr.h"
#include "activities/daily/daily_quest_info_ui_module.h"
#include "activities/window/activity_ui.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/progress_bar.h"
#include "items/reward_item.h"
#include "items/rewards/tips/reward_press_ui.h"
#include "login/login_mgr.h"
#include "protocol/activity/daily_task.pb.h"
#include "protocol/system/player.pb.h"
#include "quests/functions/function_token_type.h"
#include "quests/windows/quest_info_ui.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eRewardItemType;

// In "1|6||Open|Win {0}.|5" the task type is 6, the group is empty, the name is Open and the
// target Param1 is 5, which takes the place of {0} in the shown text. Reward columns left out or
// empty count as 0.
constexpr char kTasks[] =
    "Id|TaskTypeNumber|Group=0|TaskName|Describe|Param1|Activeness=0|GetPower=0|GetExp=0|GoldReward=0|"
    "DiamondReward=0|LotteryEggPoint=0|ItemID=0|ItemNumber=0";
// BoxRwdType 1 is a chest of the day and 2 one of the week, so "11|2|100" opens at a week's total
// of 100.
constexpr char kChests[] = "ID|BoxRwdType|NeedActiveness|GetGold=0";

/// The test plays the server of the daily tasks; its tables are the sample game's unless a test fills its
/// own.
class DailyTasks : public test::WindowTest {
protected:
    // The second argument is the progress, to be compared with the task's Param1. The claimed flag
    // is separate from it, so a record can be finished and still unclaimed.
    static Ref<MSG::DailyMsgInfo> Record(std::uint32_t id, std::uint32_t done, std::uint32_t claimed = 0) {
        const auto info = MakeRef<MSG::DailyMsgInfo>();
        info->usId = id;
        info->curParam1 = done;
        info->isGetReward = claimed;
        return info;
    }

    // Sends just the records given. Tasks left out keep what an earlier push said about them.
    void Tasks(std::initializer_list<Ref<MSG::DailyMsgInfo>> records) {
        MSG::DailyTaskSync sync;
        for (const auto& record : records) {
            sync.dailyInfo.push_back(record);
        }
        Receive(MSG_DAILY_INFO_SYNC, sync);
    }

    // Carries both totals and both lists of opened chests, so a call that leaves out a list
    // reports those chests as unopened.
    void Activeness(std::uint32_t today, std::uint32_t week, List<std::uint32_t> todayOpened = {},
                    List<std::uint32_t> weekOpened = {}) {
        MSG::MsgDailyRwdInfoSync sync;
        sync.todayActiveness = today;
        sync.weekActiveness = week;
        sync.getTodayRwdBoxId = std::move(todayOpened);
        sync.getWeekRwdBoxId = std::move(weekOpened);
        Receive(MSG_DAILY_RWDINFO_SYNC, sync);
    }

    void OpenDailyTab() {
        QuestInfoUI::Instance().ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Daily);
        Settle();
    }

    // The window must have been loaded, by opening it or by CheckLoadResource, before its page can
    // be asked for.
    static Ref<DailyQuestInfoUIModule> Page() {
        return QuestInfoUI::Instance()
            .GetUIInfoModule(eQuestInfoUITabType::eQIUITT_Daily)
            .As<DailyQuestInfoUIModule>();
    }

    // Takes the table ID of a task or the fixed key of a card. The key stays the same while the
    // name follows the state, so the name should not be kept across a push.
    static std::string NameOf(std::uint32_t key) {
        return std::string(Page()->GetWidget(key)->GetSceneNode()->Name());
    }

    /// Whether the cell's button is up, on screen or scrolled away.
    static bool Has(std::uint32_t key, std::string_view button) {
        return Page()
            ->GetWidget(key)
            ->GetSceneNode()
            ->Find(Format("ButtonContainer/{0}", button))
            ->ActiveSelf();
    }

    float BarOf(std::uint32_t key) { return Get<ProgressBar>(NameOf(key) + "/TargetProgressBar")->Value(); }

    DailyMgr& daily = DailyMgr::Instance();
};

using DailyTasksGallery = DailyTasks;

TEST_F(DailyTasks, PushesMergeAndADisconnectForgetsTheTasksButNotTheActiveness) {
    // The role's dbid is what tells the manager whether the same player has come back.
    const auto enterAs = [this](std::uint64_t role) {
        MSG::PlayerSelfInfoSync self;
        self.dbid = role;
        self.roleType = 1;
        self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
        Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    };
    enterAs(4021);
    int updates = 0;
    const Tracked listener;
    daily.OnDailyUpdateAction.Add(&listener, [&updates] { ++updates; });
    Tasks({Record(1, 1), Record(2, 0)});
    Tasks({Record(1, 2)});
    // An empty push changes no record but is still announced, which makes the third update.
    Tasks({});
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(daily.GetDailyMsgInfo(1)->curParam1, 2U);
    EXPECT_EQ(daily.GetDailyMsgInfo(2)->curParam1, 0U);
    Activeness(60, 150, {1});
    EXPECT_TRUE(daily.IsGetDailyReward(1));

    // The same role back keeps its totals until the server sends new ones.
    LoginMgr::Instance().OnDisConnecAction();
    // The task records are gone at once, and a lookup gives null and not an empty record.
    EXPECT_EQ(daily.GetDailyMsgInfo(1), nullptr);
    enterAs(4021);
    EXPECT_EQ(daily.GetDayActiveness(), 60U);
    EXPECT_EQ(daily.GetWeekActiveness(), 150U);
    EXPECT_TRUE(daily.IsGetDailyReward(1));

    // Another role must not open chests on this one's totals.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(daily.GetDayActiveness(), 60U) << "until the next role is known";
    enterAs(4022);
    // The totals are dropped when a different dbid arrives and not at the disconnect itself, so
    // between the two the old 60 can still be read.
    EXPECT_EQ(daily.GetDayActiveness(), 0U);
    EXPECT_FALSE(daily.IsGetDailyReward(1));
}

TEST_F(DailyTasks, ChestsOpenAtTheirPeriodsTotalUntilClaimed) {
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"1|1|0", "2|1|30", "11|2|100"});
    // A threshold of 0 is reached before the server has said anything.
    EXPECT_TRUE(daily.IsCanGetDailyBox(1));
    // Chest 2 needs 30 and the total is still 0. Then 30 reaches it exactly, while 99 leaves the
    // week's chest at 100 one point short.
    EXPECT_FALSE(daily.IsCanGetDailyBox(2));
    Activeness(30, 99);
    EXPECT_TRUE(daily.IsCanGetDailyBox(2));
    EXPECT_FALSE(daily.IsCanGetWeeklyBox(11));
    // Both totals now suffice, but both chests are listed as opened, and that outweighs the total.
    Activeness(30, 100, {2}, {11});
    EXPECT_FALSE(daily.IsCanGetDailyBox(2));
    EXPECT_FALSE(daily.IsCanGetWeeklyBox(11));
    EXPECT_TRUE(daily.IsGetWeeklyReward(11));
    EXPECT_EQ(DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly).Count(), 1);
}

TEST_F(DailyTasks, RewardsComeInTheirFixedOrderAndAnItemNeedsItsId) {
    // Row 1 fills every reward column. Row 2 has an item count of 7 without an ID, which gives no
    // item. Row 3 has an ID with a count of 0, and the item is shown all the same.
    test::FillTable<DailyConfigMgr>(kTasks, {"1|6||A|B|1|20|5|30|40|2|3|100000|4", "2|6||A|B|1|20|||||||7",
                                             "3|6||A|B|1|0|0|0|0|0|0|100001|0"});
    const auto kinds = [](std::uint32_t id) {
        List<eRewardItemType> shown;
        for (const auto& reward : DailyMgr::GetDailyRwdList(id)) {
            shown.push_back(reward->rwdType);
        }
        return shown;
    };
    // Activeness is shown last although its column comes before the other rewards in the table.
    EXPECT_EQ(kinds(1), (List<eRewardItemType>{eRTT_Power, eRTT_Exp, eRTT_Gold, eRTT_Diamond,
                                               eRTT_LotteryEggPoint, eRTT_Item, eRTT_Activeness}));
    EXPECT_EQ(kinds(2), List<eRewardItemType>{eRTT_Activeness});
    EXPECT_EQ(kinds(3), List<eRewardItemType>{eRTT_Item});
}

TEST_F(DailyTasks, CellsShowTheirStateAndSortClaimableFirst) {
    test::FillTable<DailyConfigMgr>(kTasks,
                                    {"1|6||Open|Win {0}.|5", "2|6||Ready|Win {0}.|5", "3|6||Over|Win {0}.|5",
                                     "4|6||Past|Win {0}.|5", "5|6||Nothing|Win {0}.|0", "6|6||Silent|-|1"});
    // Task 1 stands at 2 of 5, task 2 is due, task 3 is claimed and task 4 is past its target.
    // Task 5 has a target of 0, and task 6 gets no record at all.
    Tasks({Record(1, 2), Record(2, 5), Record(3, 5, 1), Record(4, 7), Record(5, 0)});
    OpenDailyTab();
    EXPECT_TRUE(Has(2, "GetButton"));
    EXPECT_TRUE(Has(1, "GoButton"));
    EXPECT_TRUE(Has(3, "DoneButton"));
    // The name is a band plus the task ID: 200000 for claimable, 810000 for open and 910000 for
    // claimed. The bands rise in the order in which the cells should stand.
    EXPECT_EQ(NameOf(2), "200002");
    EXPECT_EQ(NameOf(1), "810001");
    EXPECT_EQ(NameOf(3), "910003");
    EXPECT_EQ(TextOf(NameOf(1) + "/DescLabel"), "Win 5.");
    // The progress of 2 over the target of 5.
    EXPECT_FLOAT_EQ(BarOf(1), 0.4F);
    // Beyond the target the bar stays full and the count goes on; a target of 0 is full, never 0/0.
    EXPECT_EQ(TextOf(NameOf(4) + "/NumberLabel"), "7/5");
    EXPECT_FLOAT_EQ(BarOf(4), 1);
    EXPECT_FLOAT_EQ(BarOf(5), 1);
    // A task that the server has not told of stays, empty.
    EXPECT_TRUE(Page()->GetWidget(6)->IsVisible());
    EXPECT_FALSE(Has(6, "GoButton") || Has(6, "GetButton") || Has(6, "DoneButton"));

    // A claim leaves the button up: a second claim is the server's to refuse.
    const std::string get = NameOf(2) + "/GetButton";
    Tap(get);
    EXPECT_TRUE(Get<Button>(get)->IsInteractable());
    Tap(get);
    EXPECT_TRUE(Get<Button>(get)->IsInteractable());

    // It takes the push with the claimed flag to turn the button to done and move the cell from
    // 200002 to 910002.
    Tasks({Record(2, 5, 1)});
    EXPECT_TRUE(Has(2, "DoneButton"));
    EXPECT_EQ(NameOf(2), "910002");
}

TEST_F(DailyTasks, AMonthCardTheTablesLackStaysAsAnEmptyCell) {
    // The table has card type 1 alone, so the page finds no row for type 2.
    test::FillTable<MonthCardConfigMgr>("CardType|BuyGetDiamond|GetDiamond", {"1|300|100"});
    OpenDailyTab();
    // The lookup logs its error, and expecting it here keeps the log check from failing the test.
    // It may be logged more than once, hence the lower bound.
    EXPECT_GE(test::ExpectError("no config key 2"), 1);
    const Ref<DailyInfoWidget> card = Page()->GetWidget(DailyQuestInfoUIModule::kGoodMonthCardKey);
    EXPECT_TRUE(card->IsVisible());
    const auto has = [](std::string_view button) {
        return Has(DailyQuestInfoUIModule::kGoodMonthCardKey, button);
    };
    EXPECT_FALSE(has("GoButton") || has("GetButton") || has("DoneButton"));
}

TEST_F(DailyTasks, CardCellsTakeTheirFixedKeysAndSortAheadOfTasksInEachBand) {
    test::FillTable<DailyConfigMgr>(kTasks, {"1|6||Ready|x|1", "2|6||Open|x|3"});
    Tasks({Record(1, 1), Record(2, 0)});
    OpenDailyTab();
    // Cards have keys of their own from 100000 on, far above the task IDs of this table, so the
    // two do not collide within the page.
    EXPECT_EQ(Page()->GetWidget(100000)->GetWidgetType(), eDailyIntoWidgetType::eDIWT_MonthCard);
    EXPECT_EQ(Page()->GetWidget(100101)->GetWidgetType(), eDailyIntoWidgetType::eDIWT_ForeverCard);
    // No card bought: the cards come after the claimable task and before the open one.
    EXPECT_EQ(NameOf(100000), "800001");
    EXPECT_EQ(NameOf(100001), "800002");
    EXPECT_EQ(NameOf(100101), "800101");
    EXPECT_LT(NameOf(1), NameOf(100000));
    EXPECT_LT(NameOf(100101), NameOf(2));

    // A card not bought leads to the activity window's month cards.
    Tap(NameOf(DailyQuestInfoUIModule::kMonthCardKey) + "/GoButton");
    Settle();
    EXPECT_TRUE(ActivityUI::Instance().IsVisible());
}

TEST_F(DailyTasks, AChestClaimLeavesTheChestUpUntilThePush) {
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"1|1|30"});
    Activeness(30, 0);
    OpenDailyTab();
    const std::string chest = "QuestInfoUI/DailyContainer/TopContainer/Button1";
    // A second claim is the server's to refuse.
    Tap(chest);
    EXPECT_TRUE(Get<Button>(chest)->IsInteractable());
    // The closed sprite goes by the pushed list of opened chests, and a claim alone does not
    // change that list.
    EXPECT_TRUE(IsShown(chest + "/OFFSprite"));
}

TEST_F(DailyTasks, TheDayBarStandsAtTheChestsPositions) {
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"1|1|30", "2|1|60", "3|1|100"});
    OpenDailyTab();
    const auto bar = [this](std::uint32_t total) {
        Activeness(total, 0);
        return Get<ProgressBar>("QuestInfoUI/DailyContainer/TopContainer/TargetProgressBar")->Value();
    };
    // The bar follows the places where the chests are drawn and not the plain share of 100: at 30
    // points it stands at 0.44 under the first chest, where the share would be 0.3.
    EXPECT_FLOAT_EQ(bar(30), 0.44F);
    // 45 is halfway from 30 to 60, so the bar is halfway between the first two chests: 0.15 past
    // the 0.44.
    EXPECT_FLOAT_EQ(bar(45), 0.59F);
    EXPECT_FLOAT_EQ(bar(100), 1.0F);
    EXPECT_EQ(TextOf("QuestInfoUI/DailyContainer/TopContainer/ActiveLabel"), "100");
}

TEST_F(DailyTasks, ChestTablesOutOfShapeStillDraw) {
    // Four chests, thresholds falling and repeated: the row shows three and the bar stays within its ends.
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"1|1|60", "2|1|30", "3|1|30", "4|1|10"});
    OpenDailyTab();
    // The totals lie below, between, on and above the thresholds. Chests 2 and 3 both need 30,
    // which leaves a stretch of length 0 where a division would have no finite result.
    for (const std::uint32_t total : {0, 20, 30, 45, 200}) {
        Activeness(total, 0);
        const float bar =
            Get<ProgressBar>("QuestInfoUI/DailyContainer/TopContainer/TargetProgressBar")->Value();
        EXPECT_GE(bar, 0) << total;
        EXPECT_LE(bar, 1) << total;
    }
    // The third place shows the 30 of chest 3, so the chests keep their table order and the fourth
    // is the one left out.
    EXPECT_EQ(TextOf("QuestInfoUI/DailyContainer/TopContainer/Button3/NewLabel"), "30");
}

TEST_F(DailyTasks, HoldingAWeekChestShowsWhatItHoldsAndClaimsNothing) {
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"11|2|100|500"});
    Activeness(0, 100);
    OpenDailyTab();
    const std::string chest = "QuestInfoUI/DailyContainer/RightContainer/Button1";
    EXPECT_TRUE(IsShown(chest + "/ShineSprite"));
    EXPECT_EQ(TextOf("QuestInfoUI/DailyContainer/RightContainer/DownLabel"), "This week:100");
    // The point is kept so that the release lands on the same spot as the press.
    const Vec2 point = TouchPoint(chest);
    TouchDown(point);
    // Long enough for the press to count as a hold, which opens the preview of the chest's 500
    // gold.
    RunFor(0.8F);
    EXPECT_TRUE(RewardPressUI::Instance().IsVisible());
    TouchUp(point);
    Step();
    EXPECT_FALSE(RewardPressUI::Instance().IsVisible());
    EXPECT_TRUE(Get<Button>(chest)->IsInteractable()) << "no claim waits for its reply";
}

TEST_F(DailyTasks, TheRedMarkWaitsForTheDailyFunction) {
    test::FillTable<DailyQuestRwdConfigMgr>(kChests, {"1|1|30"});
    Activeness(30, 0);
    // Loads the window without showing it, which is enough for the page to exist and answer.
    QuestInfoUI::Instance().CheckLoadResource();
    // The chest is due at 30 points, so only the locked function can be holding the mark back.
    EXPECT_FALSE(Page()->IsHaveRedPoint());
    test::OpenFunctions({eFunctionTokenType::eFTT_DailyQuest});
    EXPECT_TRUE(Page()->IsHaveRedPoint());
    // The total is unchanged; listing the chest as opened is what removes the mark.
    Activeness(30, 0, {1});
    EXPECT_FALSE(Page()->IsHaveRedPoint());
}

// The records differ in progress and one is claimed, so the pictures show cells in several states
// over the sample tables.
TEST_F(DailyTasksGallery, Daily) {
    test::OpenFunctions({eFunctionTokenType::eFTT_DailyQuest});
    Tasks({Record(1, 2), Record(2, 3), Record(3, 1, 1), Record(4, 0), Record(5, 1), Record(6, 1),
           Record(7, 0), Record(8, 0)});
    Activeness(45, 320, {1}, {11});
    OpenDailyTab();
    ShotAtEveryShape("quest_window_daily");
}

}  // namespace
}  // namespace wm
