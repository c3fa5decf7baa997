/*
 * Feeds zone messages to the client and checks that each sync replaces the zone's config and its
 * list of beaten NPCs, that the listener is called for each sync, and that the exit clears both.
 */
#include "pets/growth/evolve_stone_zone_mgr.h"

#include "protocol/world/evolve_stone_zone.pb.h"
#include "support/game/window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using EvolveStoneZones = test::WindowTest;

TEST_F(EvolveStoneZones, TheZoneStateFollowsItsSyncsAndEndsWithTheExit) {
    EvolveStoneZoneMgr& zones = EvolveStoneZoneMgr::Instance();
    int raised = 0;
    zones.OnEvolveStoneZoneInfoAction.Add(nullptr, [&] { ++raised; });
    MSG::MsgEvolveStoneZoneInfoSync sync;
    sync.id = 1;
    sync.winNpc = {3, 5};
    Receive(MSG_EVOLVESTONEZONE_INFO_SYNC, sync);
    ASSERT_TRUE(zones.GetZoneConfig());
    EXPECT_EQ(zones.GetWinNpcIds(), (List<std::uint32_t>{3, 5}));

    // An id without a config row does not leave the old state standing: the config becomes null
    // and 3 and 5 are gone.
    sync.id = 99;
    sync.winNpc.clear();
    Receive(MSG_EVOLVESTONEZONE_INFO_SYNC, sync);
    EXPECT_EQ(test::ExpectError("no config key 99"), 1);
    EXPECT_FALSE(zones.GetZoneConfig());
    EXPECT_TRUE(zones.GetWinNpcIds().empty());
    EXPECT_EQ(raised, 2) << "an empty sync is raised too";

    sync.id = 1;
    sync.winNpc = {4};
    Receive(MSG_EVOLVESTONEZONE_INFO_SYNC, sync);
    Receive(MSG_EVOLVESTONEZONE_EXIT_RES, MSG::MsgEvolveStoneZoneExitRes());
    EXPECT_FALSE(zones.GetZoneConfig());
    EXPECT_TRUE(zones.GetWinNpcIds().empty());
    // The listener captures a local by reference, so it must be removed before the test returns;
    // nullptr is the owner it was added under.
    zones.OnEvolveStoneZoneInfoAction.RemoveAll(nullptr);
}

}  // namespace
}  // namespace wm
