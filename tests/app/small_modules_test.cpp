/*
 * Checks several small managers of the application, mostly through their shared instances. Synced
 * values and pet data arrive as server messages handed to the fixture, and the getters are read
 * afterwards. The screen, return-action and boot tests have no fixture and set up by themselves
 * what they need, so state in a shared instance has to be set before it is checked.
 */
#include "app/launch/boot_object.h"
#include "app/return_main_scene_mgr.h"
#include "app/screen_mgr.h"
#include "app/values/misc_mgr.h"
#include "app/values/value_mgr.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_loop.h"
#include "protocol/system/value.pb.h"
#include "support/game/window_test.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using SyncedValues = test::WindowTest;

TEST_F(SyncedValues, TheLastValueOfAKeyWinsUntilADisconnect) {
    ValueMgr& values = ValueMgr::Instance();
    int changes = 0;
    const Tracked listener;
    values.OnValueChangeAction.Add(&listener, [&] { ++changes; });
    MSG::MsgValueInfoSync sync;
    // One message carries key 2 twice, first with 30 and then with 40. The later entry wins, and
    // the listener is called once for the message, not once for each entry.
    for (const std::uint32_t capacity : {30, 40}) {
        const auto info = MakeRef<MSG::MsgValueInfo>();
        info->valueKey = 2;
        info->valueNumber = capacity;
        sync.valueInfo.push_back(info);
    }
    Receive(MSG_VALUE_INFO_SYNC, sync);
    EXPECT_EQ(values.GetValueNumber(eValueType::eVT_PetBagCapacity), 40U);
    EXPECT_EQ(changes, 1);

    values.OnDisConnecAction();
    EXPECT_EQ(values.GetValueNumber(eValueType::eVT_PetBagCapacity), 0U);
}

TEST_F(SyncedValues, TheFirstPetIsKeptAndKnowsItsFamily) {
    MSG::MsgMiscInfoSync sync;
    sync.firstPetCfgId = 4;
    sync.firstVedava = 77;
    Receive(MSG_MISC_INFO_SYNC, sync);
    MiscMgr& misc = MiscMgr::Instance();
    EXPECT_FALSE(misc.IsCanPetDelete(77));
    EXPECT_TRUE(misc.IsCanPetDelete(78));
    // The first pet's id of 4 stands for a family of three consecutive ids, so 4, 5 and 6 match
    // while the neighbours 3 and 7 do not.
    for (std::uint32_t species = 3; species <= 7; ++species) {
        EXPECT_EQ(misc.IsMyGoSanKe(species), species >= 4 && species <= 6) << species;
    }
}

TEST(ScreenMgr, FillsWhatItCanOfSixteenToNine) {
    // The shorter side in terms of 16:9 decides: 2340x1080 is too wide, so the height gives 1080 *
    // 16 / 9 = 1920; 2048x1536 is too tall, so the width gives 2048 * 9 / 16 = 1152. 1366x768 is
    // kept whole although it is not exactly 16:9.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1366, 768}, {1366, 768}}, {{2340, 1080}, {1920, 1080}}, {{2048, 1536}, {2048, 1152}}};
    for (const auto& [screen, fill] : cases) {
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_EQ(ScreenMgr::GetFillScreenVector2(), fill) << screen.x;
    }
}

TEST(ReturnMainSceneMgr, RunsTheLatestActionOnceAndKeepsItThroughABattle) {
    ReturnMainSceneMgr& returns = ReturnMainSceneMgr::Instance();
    returns.Init();
    std::string ran;
    returns.SetReturnMainSceneAction([&] { ran += "arena"; });
    returns.SetReturnMainSceneAction([&] { ran += "tower"; });
    // A stage change that involves a fight must neither run the waiting action nor drop it.
    StageMgr::Instance().OnSwitchGameStageSuccessAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    EXPECT_EQ(ran, "");

    returns.HanleReturnMainSceneAction();
    // The first call used the action up, so this one finds nothing to run; "arena" was replaced
    // before either call.
    returns.HanleReturnMainSceneAction();
    EXPECT_EQ(ran, "tower");
}

struct RehearsedLaunch : BootObject<RehearsedLaunch> {};

TEST(BootObject, StampsAPauseAndForwardsItAsALossOfFocus) {
    const Tracked listener;
    List<bool> focus;
    RehearsedLaunch::OnApplicationFocusEvent.Add(&listener, [&](bool focused) { focus.push_back(focused); });
    const auto launch = Node::Create("Launch")->Add<RehearsedLaunch>();
    // Half a second passes first, so that the stamp differs from a clock still at zero.
    SceneLoop::RunFrame(0.5);
    Application::SetPaused(true);
    const double pausedAt = Time::Now();
    EXPECT_GT(pausedAt, 0);
    EXPECT_EQ(launch->leaveTimeStamp, pausedAt);

    // The clock moves on before the resume; a stamp renewed on resuming would no longer equal
    // pausedAt.
    SceneLoop::RunFrame(0.5);
    Application::SetPaused(false);
    EXPECT_EQ(launch->leaveTimeStamp, pausedAt);
    EXPECT_EQ(focus, (List<bool>{false, true}));
    SceneLoop::Shutdown();
}

}  // namespace

}  // namespace wm
