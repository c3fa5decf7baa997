/*
 * Drives the egg machines' window against a sandbox server and checks what the player sees as well
 * as what is sent. A test sets points through GM commands, opens the window, taps a draw button
 * and lets the animation run, then lets the server settle before it counts the draw requests.
 * Other tests feed in a changed activity list, call the draw manager directly or interrupt the
 * slide between machines. The last one takes screenshots.
 */
#include "activities/info/activity_info_mgr.h"
#include "config/const_value_config.h"
#include "core/date_time.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "items/rewards/preview/reward_preview_ui.h"
#include "items/trade/buy_currency_point_ui.h"
#include "pets/acquisition/lottery/lottery_egg_mechine.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/activity.pb.h"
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
// The ball rolls first and the egg opens after it. The draw request goes out only towards the end
// of both, so a test that counts requests has to run at least this long after the tap.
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

    // Reads the server's wire log, so it counts requests that really went out, whatever the window
    // shows.
    int Draws() { return server.Wire().Count(MSG_LOTTERYEGG_DRAW_REQ); }
};

using EggMachineGallery = EggMachineWindow;

TEST_F(EggMachineWindow, TheFreeDrawLeavesAfterTheAnimationAndAskesNoPrice) {
    Show<LotteryEggUI>();
    EXPECT_TRUE(IsShown("OneTime/Desc/Free"));
    EXPECT_FALSE(IsShown("OneTime/Desc/CoinCost"));
    Tap(kOneDraw);
    RunFor(LotteryEggMechine::kBallSeconds);
    // The server settles before the count, so that a request sent too early would already be in
    // the log and fail the check.
    test::Settle(server);
    EXPECT_EQ(Draws(), 0) << "the ball is still rolling";
    // Runs a whole animation more although the ball has already rolled, which leaves room for the
    // request to go out.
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
    // Ten draws at 20 points come to 200, so this balance is just enough and the tap leads to the
    // question instead of the purchase window.
    Gm("setcurrency 5 200");
    Settle();
    Tap(kTenDraw);
    Settle();
    EXPECT_TRUE(Shows("Draw ten eggs for 200 capsule tokens?"));
    Tap("MessageBoxUI/NoButton");
    // Waits half a second past a full animation: had the No button started a draw after all, its
    // request would be in the log by now.
    RunFor(kAnimation + 0.5F);
    test::Settle(server);
    EXPECT_EQ(Draws(), 0);
}

// At a rate of 0 a draw short of points only hints, while the plus button opens the purchase all the same.
TEST_F(EggMachineWindow, ARateOfNothingStopsOnlyTheDrawsPurchase) {
    ConstValueConfigMgr::Instance().GetConfig("DiamondConvertLotteryEggPoint")->Value = "0";
    Gm("setcurrency 5 0");
    Show<LotteryEggUI>();
    Tap(kTenDraw);
    Settle();
    EXPECT_TRUE(Shows("Capsule tokens are not for sale right now."));
    EXPECT_FALSE(BuyCurrencyPointUI::Instance().IsVisible());
    Tap("TopContainer/LotteryCoinShow/PlusButton");
    Settle();
    EXPECT_TRUE(BuyCurrencyPointUI::Instance().IsVisible());
}

// The perfect eggs come first while they run, with their dates as month and day.
TEST_F(EggMachineWindow, ThePerfectEggsShowTheirDates) {
    constexpr std::uint32_t kDay = 86400;
    // Works on a copy of the client's list, so the extra activity reaches the client only through
    // the message received below.
    MSG::MsgActivityInfoRes list = *ActivityInfoMgr::Instance().GetActivityInfoRes();
    // Clones the pet machine's activity, so the fields not set below, param2 among them, keep that
    // machine's values.
    const auto perfect = MakeRef<MSG::MsgActivityInfo>(
        *ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(eATYT_PetLotteryEgg)));
    perfect->atyType = static_cast<std::uint32_t>(eATYT_PerfectLotteryEgg);
    perfect->isOpen = true;
    // The start is still a day away, yet the window is expected to choose these eggs, as isOpen is
    // set.
    perfect->startTimestamp = static_cast<std::uint32_t>(TimeTool::GetCurrentTime()) + kDay;
    perfect->endTimestamp = perfect->startTimestamp + 2 * kDay;
    list.msgAtyInfos.push_back(perfect);
    Receive(MSG_ACTIVITY_INFO_RES, list);
    ASSERT_NE(perfect->param2, 0) << "a featured prize";
    LotteryEggUI& window = Show<LotteryEggUI>();
    EXPECT_EQ(window.GetLotteryEggType(), eATYT_PerfectLotteryEgg);
    const DateTime start = DateTime::FromUnixSeconds(perfect->startTimestamp);
    // Month and day are padded to two digits: a start on 1 July gives "07.01-07.03", the end being
    // two days after the start.
    EXPECT_EQ(TextOf("LotteryEggLimit/Time"),
              Format("{0:D2}.{1:D2}-{2:D2}.{3:D2}", start.Month(), start.Day(),
                     (start + std::chrono::days(2)).Month(), (start + std::chrono::days(2)).Day()));
}

// Each prize of the rune machine names a capsule, which the preview shows as a rune and a draw turns into
// one; a prize of any other kind would be logged as a missing capsule.
TEST_F(EggMachineWindow, TheRuneMachinesPrizesAreRunes) {
    Gm("openfunc 48");
    Gm("setcurrency 5 100");
    RewardPreviewUI::Instance().ShowWithLotteryEggType(eATYT_RuneLotteryEgg);
    Settle();
    const std::uint32_t runes = RuneMgr::Instance().GetTotalNumber();
    // Asks through the manager without opening the machines' window, so no animation has to pass
    // before the request. The total was read beforehand, so runes already owned do not matter.
    LotteryEggMgr::Instance().DrawReq(eATYT_RuneLotteryEgg, false);
    test::Settle(server);
    Settle();
    EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), runes + 1);
}

TEST_F(EggMachineWindow, ClosingDuringASwitchLeavesTheNextOpeningFree) {
    LotteryEggUI& window = Show<LotteryEggUI>();
    window.SwitchLotteryEggMechine(eATYT_TMLotteryEgg);
    EXPECT_TRUE(window.IsAnimated());
    // Two steps leave the slide unfinished, so the window is closed in the middle of the switch.
    Step(2);
    window.SetVisible(false);
    Settle();
    RunFor(1);
    Show<LotteryEggUI>();
    // This is the same window object as before the close, so a flag left over from the broken
    // switch would show here.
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
    // From -1 to 0 is one place, which puts the machine 950 along x instead of in the centre.
    EXPECT_EQ(LotteryEggMechineContainer::PlaceOf(0, -1), Vec3(950, 0, 0))
        << "the perfect eggs have no machine";
    // At midnight itself a whole day is left, not zero; one second before the next midnight it is
    // 86400 - 86399 = 1.
    EXPECT_EQ(LotteryEggMechine::SecondsToNextDay(0), 86400U);
    EXPECT_EQ(LotteryEggMechine::SecondsToNextDay(86399), 1U);

    LotteryEggUI& window = Show<LotteryEggUI>();
    EXPECT_TRUE(IsShown("Buttons/Button1/SelectSprite"));
    window.SwitchLotteryEggMechine(eATYT_TMLotteryEgg);
    // The target's tab is two places from the first. At 0.3 seconds a place, as in the checks
    // above, the slide takes 0.6, so 0.7 sees it end.
    RunFor(0.7F);
    Settle();
    EXPECT_EQ(window.GetLotteryEggType(), eATYT_TMLotteryEgg);
    EXPECT_EQ(window.GetMechines().GetMechine(eATYT_TMLotteryEgg)->GetPosition(), Vec3(0));
    EXPECT_TRUE(IsShown("Buttons/Button3/SelectSprite")) << "the tab of the machine in view";
    EXPECT_FALSE(IsShown("Buttons/Button1/SelectSprite"));
}

// The alias gives the screenshots a suite name of their own over the same fixture.
TEST_F(EggMachineGallery, Windows) {
    Gm("setcurrency 5 1260");
    Gm("additem 301000 3");
    Show<LotteryEggUI>();
    ShotAtEveryShape("egg_machines");
    LotteryEggUI::Instance().SwitchLotteryEggMechine(eATYT_CarryItemLotteryEgg);
    // Outlasts the 0.3 seconds of the slide to the neighbouring machine, so the pictures show it
    // at rest.
    RunFor(0.5F);
    Settle();
    ShotAtEveryShape("egg_machines_held_items");
}

}  // namespace
}  // namespace wm
