#include "activities/luck_wheel/luck_pool_ui.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

class LuckWheelJourney : public test::Journey {
protected:
    void OpenTheWheel() {
        EnterWorld();
        Gm("openfunc 22");
        WaitFor("LuckWheelButton");
        Tap("LuckWheelButton");
        WaitFor("LuckPoolUI");
        Settle();
    }
};

constexpr char kSpinOnce[] = "LuckPoolUI/CenterContainer/ButtonContainer/Button1";

TEST_F(LuckWheelJourney, LuckWheel) {
    OpenTheWheel();
    Shot("luck_wheel");

    // The highlight runs three turns and stops on the prize before the reward window opens.
    const int draws = Server().Wire().Count(MSG_LUCKWHEEL_DRAW_REQ);
    Tap(kSpinOnce);
    WaitUntil("the spin", [] { return LuckPoolUI::Instance().IsSpinning(); });
    RunFor(0.4F);
    Shot("luck_wheel_spinning");
    WaitUntil("the prize", [] { return RewardUI::Instance().IsVisible(); });
    Settle();
    EXPECT_FALSE(LuckPoolUI::Instance().IsSpinning());
    EXPECT_EQ(Server().Wire().Count(MSG_LUCKWHEEL_DRAW_REQ), draws + 1);
    Shot("luck_wheel_prize");
    TapAt({0, -420});
    WaitUntilGone("RewardUI");

    Tap("LuckPoolUI/CenterContainer/ButtonContainer/Button5");
    WaitUntil("the ten prizes", [] { return RewardUI::Instance().IsVisible(); });
    Settle();
    Shot("luck_wheel_ten");
    TapAt({0, -420});
    WaitUntilGone("RewardUI");
    EXPECT_EQ(LuckWheelMgr::Instance().GetLeftDraw(), 1U);

    // Eleven draws open the first box; the player's own wins go first, and the list is shown at its end.
    Tap("LuckPoolUI/RightContainer/ButtomContainer/CenterPoint/UIGrid/RewardBox1/PreOpen");
    WaitUntil("the box", [] { return RewardUI::Instance().IsVisible(); });
    Settle();
    Shot("luck_wheel_box");
    TapAt({0, -420});
    WaitUntilGone("RewardUI");
    EXPECT_TRUE(IsShown("RewardBox1/Opened"));
    EXPECT_EQ(LuckWheelMgr::Instance().GetPlayerRwdInfo().Count(), 2 + 11)
        << "the two listed at the opening, then ours";
    EXPECT_EQ(LuckWheelMgr::Instance().GetPlayerRwdInfo().front()->playerName, "Robin");
    EXPECT_TRUE(Shows("Bramble won Diamonds x100"));
    Shot("luck_wheel_wins");
}

TEST_F(LuckWheelJourney, LuckWheel_TheQuestionMarkTellsTheRules) {
    OpenTheWheel();
    Tap("LuckPoolUI/RightContainer/InformationContainer/InformationButton");
    WaitFor("ActivityDescUI");
    WaitForText("Every 60 diamonds you buy earn a draw");
}

// Diamonds bought earn draws, one for each sixty, and the wheel counts them as soon as the purchase is paid.
TEST_F(LuckWheelJourney, LuckWheel_BoughtDiamondsEarnDraws) {
    constexpr std::uint32_t kPurseDraws = 320 / 60;
    OpenTheWheel();
    const std::uint32_t before = LuckWheelMgr::Instance().GetLeftDraw();
    // The payment service takes one purchase in five seconds.
    RunFor(5);
    Tap("LuckPoolUI/RightContainer/InformationContainer/PayButton");
    WaitFor("VipBuyUI");
    Tap("VipBuyUI/PackContainer/PackButton2");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the earned draws",
              [before] { return LuckWheelMgr::Instance().GetLeftDraw() == before + kPurseDraws; });
    EXPECT_EQ(LuckWheelMgr::Instance().GetTodayGetDrawTimes(), kPurseDraws);
}

}  // namespace
}  // namespace wm
