/*
 * Drives the gold zone with server messages and checks what survives a lost connection. One test
 * syncs the zone's state and then disconnects; the other plays the leave texts, which block
 * walking until both have been tapped away. The managers are singletons, so the login manager's
 * disconnect acts on the same zone object the fixture refers to.
 */
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_manager.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "login/login_mgr.h"
#include "protocol/world/gold_zone.pb.h"
#include "support/game/window_test.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

class GoldZone : public test::WindowTest {
protected:
    GoldZoneMgr& zone = GoldZoneMgr::Instance();
};

TEST_F(GoldZone, ADisconnectForgetsTheZoneAndTheDayButNotTheEntry) {
    MSG::MsgGoldZoneInfoSync sync;
    sync.winNpc = {7, 3};
    sync.todayEnterCnt = 2;
    sync.isEntered = true;
    Receive(MSG_GOLDZONE_INFO_SYNC, sync);
    // The isEntered flag alone does not put the player in the zone: it was synced as true, yet
    // this stays false.
    EXPECT_FALSE(zone.IsInGoldStoneZone());
    EXPECT_EQ(zone.GetWinNpcIdList(), (List<std::uint32_t>{7, 3}));

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(zone.GetWinNpcIdList().empty());
    EXPECT_EQ(zone.GetTodayFightCnt(), 0U);
    EXPECT_TRUE(zone.IsEntered());
}

// Leaving during a battle: the texts wait for the world, and neither time nor a dropped connection lets the
// player go before they have been tapped through.
TEST_F(GoldZone, TheLeaveTextsHoldThePlayerUntilTheyAreRead) {
    Receive(MSG_GOLDZONE_EXIT_RES, MSG::MsgGoldStoneZoneExitRes());
    RunFor(1);
    EXPECT_FALSE(Shows("The prospectors are packing up for the day."));
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    EXPECT_FALSE(WalkMgr::Instance().IsCanChangeScene());

    // An empty scene is enough for the switch to the main stage to finish, which the waiting texts
    // need before they show.
    SceneManager::SetSceneFinder([](const std::string&) { return ParsePrefab("<Scene/>"); });
    const Ref<SceneLoad> world = StageMgr::Instance().ForceSwitchStage(eGameStage::eGS_Main, "Field");
    ASSERT_TRUE(RunUntil([&] { return world->isDone; }));
    Settle();
    EXPECT_TRUE(Shows("The prospectors are packing up for the day."));
    RunFor(40);
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());

    TapAt({0, -380});
    Settle();
    EXPECT_TRUE(Shows("Come back when you feel lucky!"));
    // The first tap only moves on to the second text, so the block must outlast it.
    EXPECT_FALSE(WalkMgr::Instance().IsCanWalk());
    TapAt({0, -380});
    Settle();
    EXPECT_TRUE(WalkMgr::Instance().IsCanWalk());
}

}  // namespace
}  // namespace wm
