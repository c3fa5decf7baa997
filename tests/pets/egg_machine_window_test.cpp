#include "config/const_value_config.h"
#include "engine/base/format.h"
#include "items/rewards/preview/reward_preview_ui.h"
#include "items/trade/buy_currency_point_ui.h"
#include "pets/acquisition/lottery/lottery_egg_mechine.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "runes/rune_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr const char* kOneDraw = "Mechine1/Body/ButtonContainer/OneTime/Button";
constexpr const char* kTenDraw = "Mechine1/Body/ButtonContainer/TenTime/Button";
constexpr float kAnimation = LotteryEggMechine::kBallSeconds + LotteryEggMechine::kOpenSeconds;

/// The egg machines' window against the sandbox, which lists the four machines and prices a draw of the
/// pet machine at 20 points.
class EggMachineWindow : public test::SandboxWindowTest {
protected:
    EggMachineWindow() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "openfunc 22");
            sandbox::RunGmCommand(session, "openfunc 44");
        });
    }

    int Draws() { return server.Wire().Count(MSG_LOTTERYEGG_DRAW_REQ); }
};

using EggMachineGallery = EggMachineWindow;

TEST_F(EggMachineWindow, TheFreeDrawLeavesAfterTheAnimationAndAskesNoPrice) {
    Show<LotteryEggUI>();
    EXPECT_TRUE(IsShown("OneTime/Desc/Free"));
    EXPECT_FALSE(IsShown("OneTime/Desc/CoinCost"));
    Tap(kOneDraw);
    RunFor(LotteryEggMechine::kBallSeconds);
    test::Settle(server);
    EXPECT_EQ(Draws(), 0) << "the ball is still rolling";
    RunFor(kAnimation);
    test::Settle(server);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(EggMachineWindow, APaidDrawNeedsThePointsAndATenDrawAsksFirst) {
    Gm("setcurrency 2 0");
    Show<LotteryEggUI>();
    Tap(kTenDraw);
    Settle();
    EXPECT_TRUE(BuyCurrencyPointUI::Instance().IsVisible()) << "no points yet";
    BuyCurrencyPointUI::Instance().SetVisible(false);
    Gm("setcurrency 5 200");
    Settle();
    Tap(kTenDraw);
    Settle();
    EXPECT_TRUE(Shows("Draw ten eggs for 200 capsule tokens?"));
    Tap("MessageBoxUI/NoButton");
    RunFor(kAnimation + 0.5F);
    test::Settle(server);
    EXPECT_EQ(Draws(), 0);
}

// With the points not for sale the purchase would price them at nothing: both ways to it refuse.
TEST_F(EggMachineWindow, NoPurchaseWhilePointsAreNotForSale) {
    ConstValueConfigMgr::Instance().GetConfig("DiamondConvertLotteryEggPoint")->Value = "0";
    Show<LotteryEggUI>();
    Tap("TopContainer/LotteryCoinShow/PlusButton");
    Settle();
    EXPECT_TRUE(Shows("Capsule tokens are not for sale right now."));
    EXPECT_FALSE(BuyCurrencyPointUI::Instance().IsVisible());
}

// Each prize of the rune machine names a capsule, which the preview shows as a rune and a draw turns into
// one; a prize of any other kind would be logged as a missing capsule.
TEST_F(EggMachineWindow, TheRuneMachinesPrizesAreRunes) {
    Gm("openfunc 48");
    Gm("setcurrency 5 100");
    RewardPreviewUI::Instance().ShowWithLotteryEggType(eATYT_RuneLotteryEgg);
    Settle();
    const std::uint32_t runes = RuneMgr::Instance().GetTotalNumber();
    LotteryEggMgr::Instance().DrawReq(eATYT_RuneLotteryEgg, false);
    test::Settle(server);
    Settle();
    EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), runes + 1);
}

TEST_F(EggMachineWindow, ClosingDuringASwitchLeavesTheNextOpeningFree) {
    LotteryEggUI& window = Show<LotteryEggUI>();
    window.SwitchLotteryEggMechine(eATYT_TMLotteryEgg);
    EXPECT_TRUE(window.IsAnimated());
    Step(2);
    window.SetVisible(false);
    Settle();
    RunFor(1);
    Show<LotteryEggUI>();
    EXPECT_FALSE(window.IsAnimated());
    EXPECT_FALSE(window.GetMechines().IsMoving());
    Tap(kOneDraw);
    RunFor(kAnimation + 0.1F);
    test::Settle(server);
    EXPECT_EQ(Draws(), 1);
}

TEST_F(EggMachineWindow, TheRowSlidesByItsDistanceAndTheCountdownEndsAtMidnight) {
    EXPECT_FLOAT_EQ(LotteryEggMechineContainer::MoveSeconds(eATYT_PetLotteryEgg, eATYT_RuneLotteryEgg), 0.9F);
    EXPECT_FLOAT_EQ(LotteryEggMechineContainer::MoveSeconds(eATYT_PetLotteryEgg, eATYT_CarryItemLotteryEgg),
                    0.3F);
    EXPECT_EQ(LotteryEggMechineContainer::PlaceOf(0, -1), Vec3(950, 0, 0))
        << "the perfect eggs have no machine";
    EXPECT_EQ(LotteryEggMechine::SecondsToNextDay(0), 86400U);
    EXPECT_EQ(LotteryEggMechine::SecondsToNextDay(86399), 1U);

    LotteryEggUI& window = Show<LotteryEggUI>();
    EXPECT_TRUE(IsShown("Buttons/Button1/SelectSprite"));
    window.SwitchLotteryEggMechine(eATYT_TMLotteryEgg);
    RunFor(0.7F);
    Settle();
    EXPECT_EQ(window.GetLotteryEggType(), eATYT_TMLotteryEgg);
    EXPECT_EQ(window.GetMechines().GetMechine(eATYT_TMLotteryEgg)->GetPosition(), Vec3(0));
    EXPECT_TRUE(IsShown("Buttons/Button3/SelectSprite")) << "the tab of the machine in view";
    EXPECT_FALSE(IsShown("Buttons/Button1/SelectSprite"));
}

TEST_F(EggMachineGallery, Windows) {
    Gm("setcurrency 5 1260");
    Gm("additem 301000 3");
    Show<LotteryEggUI>();
    ShotAtEveryShape("egg_machines");
    LotteryEggUI::Instance().SwitchLotteryEggMechine(eATYT_CarryItemLotteryEgg);
    RunFor(0.5F);
    Settle();
    ShotAtEveryShape("egg_machines_held_items");
}

}  // namespace
}  // namespace wm
