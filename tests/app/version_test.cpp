/*
 * Checks how version texts are compared and how the state that waits for the hot-update library
 * ends. The comparison tests go from parsed text to an error value that names the part in which
 * the newer version is ahead. The state tests raise the library's start event before or after the
 * state is entered and then drive the state machine by hand, counting entries into the state that
 * follows.
 */
#include <gtest/gtest.h>

#include "app/game_data_center.h"
#include "app/version/game_version_mgr.h"
#include "app/version/update_states.h"
#include "engine/scene/scene_loop.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum LoginVersionError;

TEST(Versions, EachPartIsComparedOnItsOwn) {
    const std::tuple<const char*, const char*, LoginVersionError> cases[] = {
        {"1.2.3", "1.2.3", LoginVersionError_None},
        {"1.2.3", "1.2.10", LoginVersionError_BugVersionError},
        {"1.2.3", "1.3.0", LoginVersionError_SmallVersionError},
        {"1.9.9", "2.0.0", LoginVersionError_BigVersionError},
        {"2.0.0", "1.5.0", LoginVersionError_SmallVersionError},
        {"1.3.0", "1.2.5", LoginVersionError_BugVersionError},
        {"1.0.0", "9.9", LoginVersionError_None},
        {"1.2.3.4", "0.0.1", LoginVersionError_BugVersionError},
    };
    for (const auto& [local, newest, expected] : cases) {
        EXPECT_EQ(CompareVersions(GameVersionParseInfo(local), GameVersionParseInfo(newest)), expected)
            << local << " against " << newest;
    }
}

TEST(Versions, OneThatIsNoNumberAsksForNoUpdate) {
    // The middle part is no number, so the check answers None and logs an error, despite the
    // leading 9.
    GameDataCenter::Instance().GameClientInfo().newClientVersion = "9.x.0";
    EXPECT_EQ(GameVersionMgr::Instance().CompareGameVersion(), LoginVersionError_None);
    test::ExpectError("The version check");
}

struct BundleUpdate : IState {
    void OnEnter() override { ++entries; }
    void OnExit() override {}

    int entries = 0;
};

// The library starts within the version check, before the state that waits for it is entered.
TEST(RemoteCtrlHotChangeState, KeepsAnEarlyStartAndEndsTheFrameAfterItIsEntered) {
    Event<>& libraryStarted = HotFixedILABMgr::Instance().OnILHotfixedFinishedAction;
    StateMechine machine;
    const auto waiting = MakeRef<RemoteCtrlHotChangeState>();
    const auto next = MakeRef<BundleUpdate>();
    // The waiting state already exists but is not entered yet; it has to remember this start. The
    // second call must not count as another one.
    libraryStarted();
    libraryStarted();
    SceneLoop::RunFrame(0.1);
    machine.RegisterState(waiting);
    machine.RegisterState(next);
    machine.Execute();
    EXPECT_EQ(next->entries, 0);
    // The remembered start takes effect only in a later frame than the entry, and over the next
    // two calls the following state is entered exactly once.
    SceneLoop::RunFrame(0.1);
    machine.Execute();
    machine.Execute();
    EXPECT_EQ(next->entries, 1);
}

TEST(RemoteCtrlHotChangeState, EndsAtOnceWhenTheLibraryStartsAfterItIsEntered) {
    StateMechine machine;
    const auto next = MakeRef<BundleUpdate>();
    machine.RegisterState(MakeRef<RemoteCtrlHotChangeState>());
    machine.RegisterState(next);
    machine.Execute();
    EXPECT_EQ(next->entries, 0);
    // Here the state is already waiting, so the next Execute moves on with no frame in between.
    HotFixedILABMgr::Instance().OnILHotfixedFinishedAction();
    machine.Execute();
    EXPECT_EQ(next->entries, 1);
}

}  // namespace
}  // namespace wm
