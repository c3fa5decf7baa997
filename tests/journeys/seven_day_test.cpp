#include "activities/events/seven_day/seven_day_activity_ui.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kWindow[] = "SevenDayActivityUI";
constexpr char kBuyPower[] = "CurrencyUI/Container/Container/PowerContainer/AddButton";
constexpr char kLeftTime[] = "SevenDayActivityUI/LeftTimeContainer/LeftTimeLabel";

std::string Path(std::string_view part) {
    return Format("{0}/{1}", kWindow, part);
}

TEST_F(Journey, SevenDay) {
    EnterWorld();
    // The first task of the day is reached; the purse is short of the first bargain.
    Gm("openserv 102 3");
    Gm("setcurrency 2 50");
    ShootEveryAction();
    Tap("OpenServButton");
    WaitFor(kWindow);
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), 0);
    EXPECT_TRUE(IsShown(Path("TabContainer/TabButton2/LockSprite")));
    Tap(Path("TabContainer/TabButton3"));
    EXPECT_EQ(SevenDayActivityUI::Instance().GetDayTabIndex(), 0);

    const std::string before = TextOf(kLeftTime);
    RunFor(61);
    EXPECT_NE(TextOf(kLeftTime), before);

    EXPECT_TRUE(Shows("3/3"));
    Tap(Path("GetRwdButton"));
    WaitFor(Path("HadGetRwdSprite"));
    EXPECT_EQ(TextOf(Path("CardSprite/NumberLabel")), "10");

    Tap(Path("TopContainer/TabButton3"));
    WaitFor(Path("BuyButton"));
    const int purchases = Server().Wire().Count(MSG_OPENSERV_GET_ATY_REWARD_REQ);
    Tap(Path("BuyButton"));
    WaitForText("You do not have enough diamonds.");
    EXPECT_EQ(Server().Wire().Count(MSG_OPENSERV_GET_ATY_REWARD_REQ), purchases);
    Gm("setcurrency 2 500");
    // The buy button rests after any tap until its reply or its time limit.
    RunFor(10);
    Tap(Path("BuyButton"));
    WaitFor(Path("NoBuyButton"));

    // A second task brings the points of the first chest.
    Gm("openserv 103 1");
    Tap(Path("TopContainer/TabButton1"));
    Tap(Path("GetRwdButton"));
    WaitUntil("the points", [&] { return TextOf(Path("CardSprite/NumberLabel")) == "20"; });
    EXPECT_TRUE(IsShown(Path("RwdContainer/SelectedSprite")));
    Tap(Path("RwdContainer/ItemWidget"));
    WaitFor(Path("RwdContainer/DarkSprite"));
    EXPECT_EQ(Server().Wire().Count(MSG_OPENSERV_GET_POINT_REWARD_REQ), 1);
    Shot("seven_day");
}

// The tasks count what the player does, and none reads past its target.
TEST_F(Journey, FirstWeekTask) {
    EnterWorld();
    ReachLevel(5);
    TapAwayPopUps();
    Gm("setpower 40");
    ShootEveryAction();
    WaitFor(kBuyPower);
    Tap(kBuyPower);
    WaitFor("BuyPowerUI");
    Tap("BuyPowerUI/ConfirmButton");
    WaitUntilGone("BuyPowerUI");
    Settle();
    Tap("OpenServButton");
    WaitFor(kWindow);
    Settle();
    // "Reach level 3", "Buy power once".
    EXPECT_TRUE(Shows("3/3"));
    EXPECT_FALSE(Shows("5/3"));
    EXPECT_TRUE(Shows("1/1"));
}

}  // namespace
}  // namespace wm
