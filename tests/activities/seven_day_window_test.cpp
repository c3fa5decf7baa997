/*
 * Drives the seven-day event window through the syncs it follows: the login count, the time left,
 * the points and the task states of each day. Tests then open the window, tap its day and category
 * tabs, and read locks, texts and positions. Row order, go buttons and the discount figure are
 * also checked by direct calls, without opening the event window. The script library is absent
 * unless a test starts it, and several tests depend on that absence.
 */
#include "activities/events/discount.h"
#include "activities/events/open_serv/open_serv_config.h"
#include "activities/events/seven_day/open_serv_go_button_handle.h"
#include "activities/events/seven_day/seven_day_activity_containers.h"
#include "activities/events/seven_day/seven_day_activity_ui.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "engine/io/files.h"
#include "hotupdate/il_app.h"
#include "items/sample_items.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/open_server.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/seven_day_sync.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using test::TaskState;

class SevenDayWindow : public test::WindowTest {
protected:
    // Entering the game loads the window, which follows the event from then on.
    SevenDayWindow() { SevenDayActivityUI::Instance().Init(); }

    // Each state gives the row's id, its progress, and whether it has been claimed or bought. The
    // sync carries the states for the one day named.
    void SyncDay(std::uint32_t day, std::initializer_list<TaskState> states) {
        Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, test::DaySync(day, states));
    }

    void SyncLogins(std::uint32_t count) {
        MSG::MsgAccumulateLoginSync logins;
        logins.loginCnt = count;
        Receive(MSG_ACCUMULATE_LOGIN_SYNC, logins);
    }

    /// The first day's state, on the first day's login.
    void SyncWeek() {
        // The login count decides which days are open, so a test that wants another count must
        // sync it after SyncWeek, which sets it to 1.
        SyncLogins(1);
        MSG::MsgOpenServBaseInfoSync base;
        base.leftTime = 5 * 86400 + 3600;
        Receive(MSG_OPENSERV_BASE_INFO_SYNC, base);
        MSG::MsgOpenServPointRwdInfoSync points;
        points.totalPoint = 60;
        points.pointRwdGetId = {1};
        Receive(MSG_OPENSERV_POINTRWD_INFO_SYNC, points);
        // Row 101 stands at 5 of 3 and is unclaimed, so it can be claimed, while 102 is already
        // claimed and 107 already bought.
        SyncDay(1, {{101, 5, false},
                    {102, 3, true},
                    {103, 0, false},
                    {104, 0, false},
                    {105, 1, false},
                    {106, 0, false},
                    {107, 0, true}});
    }

    static bool StartLibrary() {
        return ILApp::Instance().Start(Files::Read(WM_CONTENT_DIR "/package/KRX/library.lua"));
    }

    // Sorts table rows the way the window's list does and returns their ids. The sort looks up the
    // tasks' states, so SyncDay has to come first. Callers can pass the ids in any order.
    static List<std::uint32_t> Sorted(std::initializer_list<std::uint32_t> ids) {
        OpenServAtyRewardList rows;
        for (const std::uint32_t id : ids) {
            rows.push_back(OpenServAtyRewardConfigMgr::Instance().GetConfig(id));
        }
        SevenDayActivityRightContainer::SortRows(rows);
        List<std::uint32_t> order;
        for (const auto& row : rows) {
            order.push_back(row->ID);
        }
        return order;
    }
};

using SevenDayGallery = SevenDayWindow;

TEST_F(SevenDayGallery, TasksAndGoods) {
    // The showcase pet's rank sprite is set only when the library runs, so it is started before
    // the window opens for its pictures.
    ASSERT_TRUE(StartLibrary());
    test::SyncBalances({{eCurrencyType::eCT_Gold, 12500}, {eCurrencyType::eCT_Diamond, 380}});
    SyncWeek();
    Show<SevenDayActivityUI>();
    // The time left is first drawn a second after the opening, and the picture would lack it
    // without this wait.
    RunFor(1);
    ShotAtEveryShape("seven_day_tasks");
    Tap("SevenDayActivityUI/TopContainer/TabButton3");
    Settle();
    ShotAtEveryShape("seven_day_goods");
}

TEST_F(SevenDayWindow, ClaimableTasksComeFirstThenTasksUnderWayThenWhatIsDone) {
    SyncDay(
        1,
        {{101, 5, true}, {102, 1, false}, {103, 1, false}, {105, 4, false}, {106, 0, false}, {107, 0, true}});
    // 103 and 105 have reached their goals and are unclaimed, 102 is still under way, and 101 is
    // claimed. Within the claimable group the ids run upward.
    EXPECT_EQ(Sorted({101, 102, 103, 105}), (List<std::uint32_t>{103, 105, 102, 101}));
    // Goods for sale come after the tasks under way; rows of no state rank with what is done, by id.
    EXPECT_EQ(Sorted({107, 602, 106, 102, 601}), (List<std::uint32_t>{102, 106, 107, 601, 602}));
}

// Days open by the login count: before it has come no day is open and day 0 lists nothing; with it the window
// opens on the latest day, and the days after it stay locked.
TEST_F(SevenDayWindow, TheWindowOpensOnTheDayOfTheLoginCountAndLocksTheRest) {
    SyncWeek();
    // Replaces the count of 1 that SyncWeek has just sent.
    SyncLogins(0);
    Show<SevenDayActivityUI>();
    // The index is the day less one, so day 0 gives -1, while the tab buttons are numbered from 1.
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), -1);
    EXPECT_TRUE(IsShown("SevenDayActivityUI/TabContainer/TabButton1/LockSprite"));
    EXPECT_FALSE(Shows("Reach level 3"));
    SevenDayActivityUI::Instance().SetVisible(false);
    Settle();

    SyncLogins(1);
    Show<SevenDayActivityUI>();
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), 0);
    EXPECT_TRUE(IsShown("SevenDayActivityUI/TabContainer/TabButton7/LockSprite"));
    // Day 7 is locked, so the tap must leave the window on day 1.
    Tap("SevenDayActivityUI/TabContainer/TabButton7");
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), 0);
    EXPECT_TRUE(Shows("5/3"));
    // The time left is drawn on each second, the first one after the open.
    EXPECT_FALSE(Shows("5d 1h 0m"));
    // The sync gave 5 days and 1 hour, or 435600 seconds. One second later 435599 are left, which
    // is 5 days, 0 hours, 59 minutes and 59 seconds, and the seconds are not shown.
    RunFor(1);
    EXPECT_TRUE(Shows("5d 0h 59m"));
}

TEST_F(SevenDayWindow, TheShowcaseLeavesItsRankToTheScriptLibrary) {
    const auto shownRank = [&] {
        return Find("SevenDayActivityUI/PetSelect/left/RankSprite")->Get<Sprite>()->SpriteName();
    };
    // The first half of the test means something only while no library runs.
    ASSERT_FALSE(ILApp::Instance().IsStarted());
    Show<SevenDayActivityUI>();
    EXPECT_EQ(shownRank(), "") << "without a library the layout's look stays";
    SevenDayActivityUI::Instance().SetVisible(false);
    ASSERT_TRUE(StartLibrary());
    Show<SevenDayActivityUI>();
    // A loose sprite gets its rank straight from PetTool, so the expected name follows the pet
    // table and is not written out here.
    const Handle<Sprite> expected = Build(R"(<Sprite name="Expected"/>)")->Get<Sprite>();
    PetTool::SetPetRankSprite(expected, PetConfigMgr::Instance().GetConfig(1));
    EXPECT_EQ(shownRank(), expected->SpriteName());
}

TEST_F(SevenDayWindow, ACellWhoseTaskLosesItsStateKeepsWhatItShowed) {
    SyncWeek();
    Show<SevenDayActivityUI>();
    EXPECT_TRUE(Shows("Reach level 3"));
    EXPECT_TRUE(Shows("5/3"));
    // The new sync names day 1 but lists no task for it, so the cell on show finds no state for
    // its row. It must keep its last text, neither going blank nor falling back to zero.
    MSG::MsgOpenServAtyDayInfoSync emptied;
    const auto day = MakeRef<MSG::MsgOpenServAtyDayInfo>();
    day->day = 1;
    emptied.dayInfo.push_back(day);
    Receive(MSG_OPENSERV_ATYDAYINFO_SYNC, emptied);
    Settle();
    EXPECT_TRUE(Shows("Reach level 3"));
    EXPECT_TRUE(Shows("5/3"));
}

TEST_F(SevenDayWindow, GoodsShortOfDiamondsGiveAHint) {
    // The balance has to lie below the price of the day's goods, or the tap would ask to buy them
    // and not give the hint.
    test::SyncBalances({{eCurrencyType::eCT_Diamond, 59}});
    SyncWeek();
    Show<SevenDayActivityUI>();
    Tap("SevenDayActivityUI/TopContainer/TabButton3");
    Settle();
    Tap("SevenDayActivityUI/BuyButton");
    Settle();
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
    // A request button rests after any tap, until its reply or its time limit.
    const Handle<Button> buy = Get<Button>("SevenDayActivityUI/BuyButton");
    EXPECT_FALSE(buy->IsInteractable());
    // No reply is delivered in this test, so it is the time limit that frees the button.
    RunFor(10);
    EXPECT_TRUE(buy->IsInteractable());
}

TEST_F(SevenDayWindow, TheDiscountReadsAsAShortNumber) {
    const Ref<OpenServAtyRewardConfig> goods = OpenServAtyRewardConfigMgr::Instance().GetConfig(106);
    // The table row itself is changed, before the window first draws it. Param1 is the price and
    // Param2 the full price, so 33 of 100 reads as 3.3 tenths.
    goods->Param1 = 33;
    goods->Param2 = 100;
    SyncWeek();
    Show<SevenDayActivityUI>();
    Tap("SevenDayActivityUI/TopContainer/TabButton3");
    Settle();
    EXPECT_TRUE(Shows("3.3/10 of the price"));
}

TEST_F(SevenDayWindow, GoButtonsOpenNothingLockedAndExplainTheKindsWithoutAPlace) {
    // The handler chooses by the kind, so a row with nothing else filled in is enough for the
    // kinds that need no parameter.
    const auto row = [](eOpenServAtyType kind) {
        OpenServAtyRewardConfig made;
        made.AtyType = kind;
        return made;
    };
    EXPECT_FALSE(OpenServAtyGoButtonHandle::Handle(row(eOpenServAtyType::eOSAT_PetDex)));
    // The hint may take some frames to appear, hence the wait for it.
    EXPECT_TRUE(RunUntil([&] { return Shows("Meet more pets in the wild to fill your dex."); }));
    // No function is open yet: the degree and league windows stay shut.
    EXPECT_FALSE(OpenServAtyGoButtonHandle::Handle(row(eOpenServAtyType::eOSAT_PetDegree)));
    EXPECT_FALSE(OpenServAtyGoButtonHandle::Handle(row(eOpenServAtyType::eOSAT_PvpLeague)));
    Settle();
    EXPECT_FALSE(IsShown("PetNewUI"));
    EXPECT_FALSE(IsShown("PvpLeagueUI"));
    // A gym that the table lacks leads nowhere.
    OpenServAtyRewardConfig gym = row(eOpenServAtyType::eOSAT_Gym);
    gym.Param1 = 999;
    EXPECT_FALSE(OpenServAtyGoButtonHandle::Handle(gym));
    EXPECT_EQ(test::ExpectError("no config key 999"), 1);
}

// Without the script library its windows and modes are simply absent: the go button opens and says nothing.
TEST_F(SevenDayWindow, GoButtonsIntoTheScriptLibraryDoNothingWithoutIt) {
    using enum eFunctionTokenType;
    // With these functions open, a lock can no longer be what stops the buttons, and the missing
    // library is the one cause left.
    test::OpenFunctions({eFTT_TrainChallenge, eFTT_AttrConquest, eFTT_Forest, eFTT_HonorPvp});
    for (const eOpenServAtyType kind :
         {eOpenServAtyType::eOSAT_PetExpedition, eOpenServAtyType::eOSAT_AttrConquest,
          eOpenServAtyType::eOSAT_Forest, eOpenServAtyType::eOSAT_HonorLeague}) {
        OpenServAtyRewardConfig row;
        row.AtyType = kind;
        OpenServAtyGoButtonHandle::Handle(row);
    }
    Settle();
    EXPECT_FALSE(HintsUI::Instance().IsVisible());
}

TEST_F(SevenDayWindow, TheLeaguesTasksLeadToTheArenaWindow) {
    test::OpenFunctions({eFunctionTokenType::eFTT_PvpLeague});
    OpenServAtyRewardConfig row;
    // The total-wins task opens ArenaNewUI, although the function it depends on is the league's.
    row.AtyType = eOpenServAtyType::eOSAT_PvpLeagueTotalWin;
    EXPECT_TRUE(OpenServAtyGoButtonHandle::Handle(row));
    Settle();
    EXPECT_TRUE(IsShown("ArenaNewUI"));
    EXPECT_FALSE(IsShown("PvpLeagueUI"));
}

// The category place stays when the day changes: beyond the new day's categories none is chosen and the
// list is empty until a category is touched. Each list starts at its panel's home.
TEST_F(SevenDayWindow, ADayOfFewerCategoriesKeepsThePlaceAndListsNothingUntilATabIsTouched) {
    // Day 1 gets three categories, 11 to 13, and day 2 only 21. The third place chosen on day 1
    // therefore has no match on day 2.
    test::FillTable<OpenServAtyRewardConfigMgr>(
        "ID|Day|AtyType|Param1|Param2=0|GetPoint=0|Desc|TabCategory",
        {"101|1|31|1|0|0|Buy stamina|11", "102|1|32|1|0|0|Buy gold|12", "103|1|31|1|0|0|Buy more stamina|13",
         "201|2|32|1|0|0|Buy more gold|21"});
    // Two logins open both days, and the window starts on the later one, index 1.
    SyncLogins(2);
    SyncDay(1, {{101, 0, false}, {102, 0, false}, {103, 0, false}});
    SyncDay(2, {{201, 0, false}});
    Show<SevenDayActivityUI>();
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), 1);
    EXPECT_TRUE(Shows("Buy more gold"));
    Tap("SevenDayActivityUI/TabContainer/TabButton1");
    Tap("SevenDayActivityUI/TopContainer/TabButton3");
    Settle();
    EXPECT_TRUE(Shows("Buy more stamina"));
    // The list must be back at its home position after the change of tab.
    EXPECT_EQ(Find("SevenDayActivityUI/ItemScrollView")->LocalPosition(), Vec3(-163, 47, 0));
    // Day 2 is chosen with the third place still set: no tab is marked and its one row stays
    // unlisted until the first tab is tapped below.
    Tap("SevenDayActivityUI/TabContainer/TabButton2");
    Settle();
    EXPECT_FALSE(Shows("Buy more gold"));
    EXPECT_FALSE(IsShown("SevenDayActivityUI/TopContainer/TabButton1/SelectSprite"));
    EXPECT_FALSE(IsShown("SevenDayActivityUI/TopContainer/TabButton2"));
    Tap("SevenDayActivityUI/TopContainer/TabButton1");
    Settle();
    EXPECT_TRUE(Shows("Buy more gold"));
}

TEST(Discount, TheFigureIsTenthsOfThePriceRoundedToHundredthsFirst) {
    struct Case {
        float price;
        float fullPrice;
        std::optional<double> figure;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 1 of 8 is 0.125, which rounds to 0.12 and gives 1.2. Rounding after the step to tenths would
    // start from 1.25 instead. A full price of 0 or a NaN on either side gives no figure at all.
    for (const Case& check :
         {Case{48, 60, 8.0}, Case{33, 100, 3.3}, Case{300, 1000, 3.0}, Case{6, 30, 2.0}, Case{1, 8, 1.2},
          Case{5, 0, std::nullopt}, Case{nan, 60, std::nullopt}, Case{5, nan, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << check.price << " of " << check.fullPrice);
        const std::optional<double> figure = DiscountFigure(check.price, check.fullPrice);
        // Both sides must agree on whether there is a figure before either is read, since reading
        // an empty optional is undefined.
        ASSERT_EQ(figure.has_value(), check.figure.has_value());
        if (figure) {
            // Ten times a fraction such as 0.33 need not be exact in binary, so a tiny difference
            // is allowed.
            EXPECT_NEAR(*figure, *check.figure, 1e-9);
        }
    }
}

}  // namespace
}  // namespace wm
