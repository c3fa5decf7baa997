/*
 * Draws from the egg machine, plays the number board that belongs to it, buys points, trades
 * tokens and logs out in the middle of a draw. The shared fixture opens the machines, waits for a
 * reveal and returns from it. A draw runs from the tap through the machine's animation to the
 * request, and then to the reward window, so the tests compare the wire log with what is on screen
 * at each stage. Each test starts in a new world with its free draw unused.
 */
#include "activities/lottery/lottery_mgr.h"
#include "activities/lottery/lottery_pass_ui.h"
#include "activities/lottery/lottery_reward_ui.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/acquisition/lottery/lottery_egg_mechine.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "sandbox/server/wire_log.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "support/game/journey.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr const char* kOneDraw = "LotteryEggUI/MechineContainer/Mechine1/Body/ButtonContainer/OneTime/Button";
constexpr const char* kTenDraw = "LotteryEggUI/MechineContainer/Mechine1/Body/ButtonContainer/TenTime/Button";

// While a switch is under way the stage does not count as reached, even if its name already
// matches.
bool OnStage(eGameStage stage) {
    const StageMgr& stages = StageMgr::Instance();
    return stages.IsInGameStage(stage) && !stages.IsInSwitchStage();
}

std::uint64_t EggPoints() {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_LotteryEggPoint);
}

// The steps that both journeys take.
class LotteryJourney : public test::Journey {
protected:
    void OpenEggMachines() {
        EnterWorld();
        Gm("openfunc 22");
        Gm("openfunc 44");
        WaitFor("LotteryButton");
        Tap("LotteryButton");
        WaitFor("LotteryEggUI");
        Settle();
    }

    // Both waits are needed, in this order: before the window opens there may be no animation
    // running, and the second question alone could be answered too early.
    void WaitForTheReveal() {
        WaitUntil("the reveal", [] { return LotteryRewardUI::Instance().IsVisible(); });
        WaitUntil("the whole reveal", [] { return !LotteryRewardUI::Instance().IsAnimating(); });
        Settle();
    }

    void BackToTheMachines() {
        Tap("LotteryRewardUI/BgContainer/CloseButton");
        WaitUntilGone("LotteryRewardUI");
        EXPECT_TRUE(OnStage(eGameStage::eGS_Main)) << "a draw never leaves the world";
        EXPECT_TRUE(IsShown("LotteryEggUI"));
        Settle();
    }

    // Counts one message type on the wire, in either direction: the tests ask it for requests and
    // also for a reply.
    int Sent(MsgTypes type) { return Server().Wire().Count(type); }
};

// Named so that the journeys are Journey.Lottery and Journey.EggMachine.
using Journey = LotteryJourney;

TEST_F(Journey, Lottery) {
    OpenEggMachines();
    Shot("lottery_machines");

    // Today's free draw is revealed where the player stands; the machine's animation comes before the
    // request.
    Tap(kOneDraw);
    RunFor(1);
    // One second in, the animation is still running, so nothing may have been asked of the server
    // yet.
    EXPECT_EQ(Sent(MSG_LOTTERYEGG_DRAW_REQ), 0);
    WaitForTheReveal();
    EXPECT_FALSE(LotteryPassUI::Instance().IsVisible()) << "the egg show ends as it starts";
    Shot("lottery_reveal_one");
    BackToTheMachines();
    Shot("lottery_back");

    Gm("addcurrency 5 300");
    Tap(kTenDraw);
    WaitFor("MessageBoxUI/YesButton");
    Shot("lottery_ask_ten");
    Tap("MessageBoxUI/YesButton");
    WaitForTheReveal();
    Shot("lottery_reveal_ten");
    BackToTheMachines();
    // The free draw took no points, so 300 - 10 * 20 = 100 are left.
    EXPECT_EQ(EggPoints(), 100U) << "ten draws at 20";

    Tap("LotteryEggUI/TopContainer/LotteryLineButton");
    WaitFor("LotteryLineUI");
    Shot("lottery_line_board");

    // An incomplete line refuses; a complete one is claimed, and its mark follows the server.
    Tap("LotteryLineUI/RightContainer/RwdContainer/RwdItemWidget7");
    WaitForText("Fill the whole line first.");
    // The client refuses by itself; the server is not asked.
    EXPECT_EQ(Sent(MSG_LOTTERY_GET_REWARD_REQ), 0);
    Gm("lotteryline 0");
    Tap("LotteryLineUI/RightContainer/RwdContainer/RwdItemWidget1");
    WaitUntil("the claimed line", [] {
        // The entry may be absent, so it is tested before its flag is read.
        const auto line = LotteryMgr::Instance().GetLotteryRewardInfoDict().Get(0);
        return line && line->isGetRwd;
    });
    Settle();
    EXPECT_TRUE(IsShown("LotteryLineUI/RightContainer/RwdContainer/RwdItemWidget1/MarkSprite"));
    Shot("lottery_line_claimed");

    Gm("addcurrency 2 200");
    Tap("LotteryLineUI/ResetButton");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("a fresh board",
              [] { return !LotteryMgr::Instance().GetLotteryRewardInfoDict().Get(0)->isGetRwd; });
    Settle();
    EXPECT_FALSE(IsShown("LotteryLineUI/RightContainer/RwdContainer/RwdItemWidget1/MarkSprite"));
    Shot("lottery_line_reset");

    // Taken before the move, as the reply replaces the numbers. The wait below is for the reply on
    // the wire, and Settle then gives the client time to apply it.
    const std::uint32_t firstNumber = LotteryMgr::Instance().GetLotteryNumberInfoDict().Get(0)->number;
    Tap("LotteryLineUI/MovingButton");
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the moved numbers", [this] { return Sent(MSG_LOTTERY_MOVING_NUMBER_RES) == 1; });
    Settle();
    EXPECT_NE(LotteryMgr::Instance().GetLotteryNumberInfoDict().Get(0)->number, firstNumber);
    Shot("lottery_line_moved");
    Tap("LotteryLineUI/CloseButton");
    WaitUntilGone("LotteryLineUI");
}

TEST_F(Journey, EggMachine) {
    OpenEggMachines();
    Tap(kOneDraw);
    WaitForTheReveal();
    EXPECT_FALSE(Get<Sprite>("RewardOneItemContainer/RwdItemWidget1/ItemSprite")->SpriteName().empty())
        << "the prize is shown";
    Shot("egg_machine_free");
    BackToTheMachines();
    EXPECT_FALSE(IsShown("Mechine1/Body/ButtonContainer/OneTime/Desc/Free")) << "the free draw is used";

    // Without points the ten-draw leads to the purchase, which buys them for diamonds.
    Gm("addcurrency 2 2000");
    Tap(kTenDraw);
    WaitFor("BuyCurrencyPointUI");
    // Twenty steps of ten make 200 points, the price of ten draws at 20 each.
    for (int tens = 0; tens < 20; ++tens) {
        Tap("BuyCurrencyPointUI/ConvertBody/Currency/Plus/Ten");
    }
    Shot("egg_machine_buy_points");
    Tap("BuyCurrencyPointUI/OkButton");
    // The points come with the server's answer. Drawing before they arrive would lead to the
    // purchase window again.
    WaitUntil("the points", [] { return EggPoints() >= 200; });
    Settle();
    Tap(kTenDraw);
    WaitFor("MessageBoxUI/YesButton");
    Tap("MessageBoxUI/YesButton");
    WaitForTheReveal();
    Shot("egg_machine_ten");
    BackToTheMachines();

    Tap("LotteryEggUI/TopContainer/RewardPreview");
    WaitFor("RewardPreviewUI");
    Shot("egg_machine_preview");
    Tap("RewardPreviewUI/BgContainer/BlurButton");
    WaitUntilGone("RewardPreviewUI");

    // Tokens got elsewhere show the trade at the next opening.
    Gm("additem 301000 4");
    Tap("LotteryEggUI/BackContainer/BackButton");
    WaitUntilGone("LotteryEggUI");
    WaitFor("LotteryButton");
    Tap("LotteryButton");
    WaitFor("LotteryEggUI/TopContainer/SwitchButton");
    Tap("LotteryEggUI/TopContainer/SwitchButton");
    WaitFor("ConvertDiamondUI/OkButton");
    Shot("egg_machine_tokens");
    Tap("ConvertDiamondUI/OkButton");
    WaitUntil("the diamonds", [] { return RewardUI::Instance().IsVisible(); });
    Settle();
    Shot("egg_machine_converted");
    // The trade takes the tokens, and the button goes without the window being opened again.
    EXPECT_FALSE(IsShown("LotteryEggUI/TopContainer/SwitchButton"));
}

// A draw pressed just before a logout belongs to the world that was left: it must not follow the player to
// the login server, nor into the world entered next.
TEST_F(Journey, EggMachine_ADrawUnderWayEndsWithTheLogout) {
    // The longest that a draw waits between the tap and its request. Running for this time in the
    // new world gives a leftover draw the chance to show itself.
    constexpr float kAnimation = LotteryEggMechine::kBallSeconds + LotteryEggMechine::kOpenSeconds;
    // A log-out in the game's first seconds is dropped.
    WaitUntil("the log-out to be taken", [] { return Time::Now() > QNSDKLogicMgr::kLogoutGuardSeconds; });
    OpenEggMachines();
    Tap(kOneDraw);
    // The player card's log-out, as soon as a quick player gets there.
    ASSERT_TRUE(QNSDKLogicMgr::Instance().Logout());
    WaitForLoginStage();
    LogIn();
    WaitFor("LoginUI");
    // The role exists by now, so the start leads straight into the world.
    Tap("LoginUI/StartButton");
    WaitFor("LotteryButton");
    RunFor(kAnimation);
    Settle();
    EXPECT_EQ(Sent(MSG_LOTTERYEGG_DRAW_REQ), 0);

    // The machine is free for the next draw.
    Tap("LotteryButton");
    WaitFor("LotteryEggUI");
    Settle();
    // This button covers the machine during a draw; left over from the broken one, it would block
    // the next tap.
    EXPECT_FALSE(IsShown("Mechine1/BlurButton"));
    Tap(kOneDraw);
    WaitForTheReveal();
    // Exactly one: the draw that was cut off never reached the server, and the new one did.
    EXPECT_EQ(Sent(MSG_LOTTERYEGG_DRAW_REQ), 1);
}

}  // namespace
}  // namespace wm
