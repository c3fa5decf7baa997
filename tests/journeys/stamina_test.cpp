/*
 * Checks the currency bar and its windows by exact figures: power and vigour that come back with
 * time, and power and gold bought for diamonds. In the first test each figure follows from the
 * steps before it, so a step moved or added changes the sums after it. The second test stalls the
 * server to show that quick taps send a single request, then compares the price on the window with
 * the diamonds taken, purchase by purchase.
 */
#include "engine/base/clock.h"
#include "protocol/system/currency.pb.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// Counter("Power", "/AddButton") gives "CurrencyUI/Container/Container/PowerContainer/AddButton";
// without a part it names the counter as a whole.
std::string Counter(std::string_view name, std::string_view part = "") {
    return Format("CurrencyUI/Container/Container/{0}Container{1}", name, part);
}

TEST_F(Journey, Stamina) {
    const auto shown = [this](std::string_view name) {
        return TextOf(Counter(name, "/BgSprite/NumberLabel"));
    };
    EnterWorld();
    WaitFor("CurrencyUI");
    EXPECT_EQ(shown("Power"), "60/60");
    EXPECT_FALSE(IsShown(Counter("Fatigue")));

    // Vigour joins the bar with the first full-screen window.
    Tap("MainIconUI/BagButton");
    WaitFor("BagUI");
    Tap("BagUI/BackButton");
    WaitFor("MainIconUI");
    EXPECT_EQ(shown("Gold"), "20000");
    EXPECT_EQ(shown("Fatigue"), "100/100");

    // Both values are put below their caps of 60 and 100, so that the countdowns have something to
    // count.
    Gm("setpower 40");
    Gm("setfatigue 98");
    Tap(Counter("Power"));
    WaitFor("PowerInfoUI");
    WaitForText("00:05:57");
    // Power lacks 60 - 40 = 20 points. At six minutes a point that is two hours, less the three
    // seconds gone by, just as the next point shows 00:05:57.
    EXPECT_TRUE(Shows("01:59:57"));
    Shot("power");

    // Ten minutes bring one point of each.
    WallClock::StepFrom(WallClock::Now() + std::chrono::minutes(10), WallClock::UtcOffset());
    WaitUntil("regeneration", [&] { return shown("Power") == "41/60" && shown("Fatigue") == "99/100"; });
    Tap("PowerInfoUI/BlurButton");
    WaitUntilGone("PowerInfoUI");
    Tap(Counter("Fatigue"));
    WaitFor("FatigueInfoUI");
    WaitForText("00:09:50");
    Tap("FatigueInfoUI/BlurButton");
    WaitUntilGone("FatigueInfoUI");

    Tap(Counter("Power", "/AddButton"));
    WaitFor("BuyPowerUI");
    Tap("BuyPowerUI/ConfirmButton");
    WaitUntilGone("BuyPowerUI");
    // A purchase may go past the cap: 41 + 60 = 101.
    EXPECT_EQ(shown("Power"), "101/60");
    EXPECT_EQ(shown("Diamond"), "480");

    Tap(Counter("Gold", "/AddButton"));
    WaitFor("BuyGoldUI");
    // The three purchases add up to the total checked below: 20000 + 5000 + 6000 + 14000 = 45000.
    // They use three of the day's five, which leaves 2/5.
    for (const char* hint : {"received 5000 gold", "received 6000 gold", "x2, for 14000 gold"}) {
        Tap("BuyGoldUI/ConfirmButton");
        WaitForText(hint);
    }
    EXPECT_EQ(TextOf("BuyGoldUI/LeftCntTitleLabel/LeftCntLabel"), "2/5");
    EXPECT_EQ(shown("Gold"), "45000");
    EXPECT_EQ(shown("Diamond"), "420");
    Shot("gold");
}

TEST_F(Journey, Stamina_APurchaseWaitsForItsReplyAndCostsWhatItShowed) {
    const auto diamonds = [this] { return Parse<int>(TextOf(Counter("Diamond", "/BgSprite/NumberLabel"))); };
    EnterWorld();
    // The bag's page brings the gold counter.
    WaitFor("MainIconUI/BagButton");
    Tap("MainIconUI/BagButton");
    WaitFor("BagUI");
    Tap(Counter("Gold", "/AddButton"));
    WaitFor("BuyGoldUI");

    // Taps as fast as a mouse can make them, while the server is slow to answer.
    Server().Stall();
    // Looked up once, so that the five taps land on one point with no waiting between them.
    const Vec2 confirm = TouchPoint("BuyGoldUI/ConfirmButton");
    for (int tap = 0; tap < 5; ++tap) {
        TapAt(confirm);
    }
    EXPECT_EQ(Server().Wire().Count(MSG_CURRENCY_BUY_GOLD_REQ), 1);
    Server().Stall(false);
    WaitForText("received 5000 gold");

    // The first purchase was made above, so the loop starts at 2. The number is also the count of
    // replies due by then, and the fifth leaves 0/5.
    for (int purchase = 2; purchase <= 5; ++purchase) {
        // Price and balance are both read before the tap, since the price on the window may be
        // another one after the reply.
        const int shownPrice = Parse<int>(TextOf("BuyGoldUI/DiamondContainer/NumberLabel"));
        const int before = diamonds();
        WaitUntil("the button", [this] { return CanTap("BuyGoldUI/ConfirmButton"); });
        Tap("BuyGoldUI/ConfirmButton");
        WaitUntil("the reply", [&] { return Server().Wire().Count(MSG_CURRENCY_BUY_GOLD_RES) == purchase; });
        Settle();
        EXPECT_EQ(diamonds(), before - shownPrice) << "purchase " << purchase;
    }
    EXPECT_EQ(TextOf("BuyGoldUI/LeftCntTitleLabel/LeftCntLabel"), "0/5");
}

}  // namespace
}  // namespace wm
