/*
 * Buys a once-a-day offer in the newcomer's shop and then tries it again, checking that the second
 * try is turned down by the client itself.
 */
#include "sandbox/sandbox.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// The offer whose daily limit is one, so a single purchase uses it up.
constexpr char kOnceADay[] = "NewerRecruitUI/ShopItem2";

TEST_F(Journey, Newcomer) {
    EnterWorld();
    Gm("openfunc 47");
    Gm("setcurrency 2 200");
    ShootEveryAction();
    WaitFor("NewerRecruitButton");
    Tap("NewerRecruitButton");
    WaitFor("NewerRecruitUI");
    EXPECT_EQ(TextOf("NewerRecruitUI/BgContainer/DayLabel"), "1");
    EXPECT_TRUE(Shows("0/1 bought today"));

    Tap(Format("{0}/DiscountPrice/Button", kOnceADay));
    WaitFor("RewardUI");
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    WaitForText("Sold out for today (1/1)");

    // Taken after the first purchase. An unchanged count after the second tap proves that the hint
    // came without a request to the server.
    const int purchases = Server().Wire().Count(MSG_NEWERRECRUIT_BUY_REQ);
    Tap(Format("{0}/DiscountPrice/Button", kOnceADay));
    WaitForText("You have bought all you may of this today.");
    EXPECT_EQ(Server().Wire().Count(MSG_NEWERRECRUIT_BUY_REQ), purchases);
    Shot("newcomer");
}

}  // namespace
}  // namespace wm
