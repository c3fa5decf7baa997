/*
 * Plays a rune tower keeper's talk from the client's side: server replies are handed in by the
 * fixture, the buttons are tapped, and the window, the scene change and walking are checked. One
 * test lets the tower open the talk itself and watches for the request that follows it. The other
 * opens the talk directly with a counter as its end callback, which shows how often the end is
 * reported.
 */
#include <gtest/gtest.h>

#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "runes/tower/scene/rune_tower_npc_object.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "runes/tower/talk/rune_tower_npc_talk_ui.h"
#include "sandbox/server/wire_log.h"
#include "support/game/npc_world.h"
#include "world/movement/walk_mgr.h"

namespace wm {
namespace {

constexpr char kNext[] = "RuneTowerNpcTalkUI/NextButton";
constexpr char kContinue[] = "RuneTowerNpcTalkUI/ButtonContainer/ContinueButton";

/// In the village, a series of the Vigor tower's first layer under way, whose replies are the test's: keepers
/// 1 and 2.
class RuneTowerKeeperTalk : public test::NpcWorld {
protected:
    RuneTowerKeeperTalk() {
        MSG::MsgRuneTowerFightRes start;
        start.runeTowerId = 101;
        Receive(MSG_RUNTOWER_FIGHT_RES, start);
    }

    void Place(std::uint32_t npcIndex) {
        MSG::MsgRuneTowerContinueFightRes reply;
        reply.npcIndex = npcIndex;
        Receive(MSG_RUNTOWER_CONTINUEFIGHT_RES, reply);
    }

    /// Until the talk window has opened.
    bool WaitForTalk() {
        // A window still playing its opening animation is already visible, so both conditions are
        // needed before a test taps it.
        const RuneTowerNpcTalkUI& talk = RuneTowerNpcTalkUI::Instance();
        return RunUntil([&talk] { return talk.IsVisible() && !talk.IsUIAnimating(); }, 60);
    }

    void TapNext() {
        Tap(kNext);
        Settle();
    }

    int Sent(MsgTypes type) { return server.Wire().Count(type); }
};

TEST_F(RuneTowerKeeperTalk, AKeepersWordHoldsTheSceneChangeForAsLongAsItIsUnread) {
    Receive(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES, MSG::MsgRuneTowerFightNextLayerRes());
    ASSERT_TRUE(RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject());
    ASSERT_TRUE(WaitForTalk());
    // The talk is left unread for a while, to show that neither the scene change nor the request
    // comes by waiting.
    RunFor(150);
    EXPECT_FALSE(RuneTowerSceneMgr::Instance().IsCanChangeScene());
    EXPECT_EQ(Sent(MSG_RUNTOWER_CONTINUEFIGHT_REQ), 0);

    // The condition itself does the reading: each pass taps once if the window is still up, then
    // looks for the request, so the number of lines need not be known.
    EXPECT_TRUE(RunUntil(
        [this] {
            if (RuneTowerNpcTalkUI::Instance().IsVisible()) {
                TapNext();
            }
            return Sent(MSG_RUNTOWER_CONTINUEFIGHT_REQ) == 1;
        },
        10));
    EXPECT_TRUE(RuneTowerSceneMgr::Instance().IsCanChangeScene()) << "the fight is asked for";
}

// The way on comes up with the last line read, and each press after that ends the talk once more.
TEST_F(RuneTowerKeeperTalk, AWonTalkEndsAtEachPressAfterItsLastLineAndAtItsButton) {
    Place(1);
    const auto keeper = MakeRef<RuneTowerNpcObject>(RuneTowerNpcConfigMgr::Instance().GetConfig(1));
    int ends = 0;
    RuneTowerNpcTalkUI::Instance().Talk(keeper, {"Well fought."}, [&ends] { ++ends; });
    ASSERT_TRUE(WaitForTalk());
    EXPECT_EQ(ends, 0);

    TapNext();
    EXPECT_TRUE(IsShown(kContinue));
    EXPECT_EQ(ends, 1);
    TapNext();
    EXPECT_EQ(ends, 2);
    // Two reported ends have not freed the player; walking comes back once the continue button
    // closes the window.
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk()) << "the talk stays queued";

    Tap(kContinue);
    Settle();
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(RuneTowerNpcTalkUI::Instance().IsVisible());
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
    keeper->Release();
}

}  // namespace
}  // namespace wm
