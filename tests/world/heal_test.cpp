/*
 * Feeds heal messages to the client as the server would send them, and checks what the client
 * sends back and whether the player may walk. The free heal hangs on a time stamp set through
 * NextFreeIn, the hold on the tips that a heal reply opens, and the walk to the heal centre on the
 * position in its reply.
 */
#include "net/server_time_mgr.h"
#include "protocol/world/heal.pb.h"
#include "support/game/npc_world.h"
#include "support/game/wire.h"
#include "ui/boxes/system_tips_ui.h"
#include "world/heal/heal_mgr.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

class Heal : public test::NpcWorld {
protected:
    // The message carries an unsigned absolute time, so the sum is kept at 1 or more. With a
    // server clock of 100, an offset of -3600 gives 1 instead of wrapping round to a far future.
    void NextFreeIn(std::int64_t seconds) {
        MSG::MsgHealInfoSync sync;
        const std::int64_t now = ServerTimeMgr::Instance().GetServerTimestamp();
        sync.nextFreeTimetamp = static_cast<std::uint32_t>(std::max<std::int64_t>(now + seconds, 1));
        Receive(MSG_HEAL_INFO_SYNC, sync);
    }

    // Counts from the start of the test, so callers compare it with an earlier count.
    std::uint32_t Sent() { return server.Wire().Count(MSG_HEAL_HEAL_REQ); }

    void Healed() {
        Receive(MSG_HEAL_HEAL_RES, MSG::MsgHealHealRes{});
        Run(1);
    }

    static bool CanWalk() { return WalkMgr::Instance().IsCanWalk(); }
};

TEST_F(Heal, APaidHealIsSentOnlyWhileTheFreeOneIsCoolingDown) {
    struct Case {
        std::int64_t nextFreeIn;
        std::uint32_t leftSeconds;
        bool paidIsSent;
    };
    // With 90 seconds left both requests below go out. With none left, or with a time an hour
    // past, one of the two is held back, and the seconds left read 0 rather than a negative
    // number.
    const Case cases[] = {{0, 0, false}, {90, 90, true}, {-3600, 0, false}};
    HealMgr& heal = HealMgr::Instance();
    for (const Case& c : cases) {
        NextFreeIn(c.nextFreeIn);
        EXPECT_EQ(heal.GetLeftSeconds(), c.leftSeconds) << c.nextFreeIn;
        const std::uint32_t before = Sent();
        heal.HealReq(true);
        heal.HealReq(false);
        Run();
        EXPECT_EQ(Sent() - before, c.paidIsSent ? 2U : 1U) << c.nextFreeIn;
    }
}

TEST_F(Heal, TheHealTipHoldsThePlayerWhileItIsUpAndTipsOverItEndTheHoldWithThem) {
    Healed();
    EXPECT_FALSE(CanWalk());
    RunFor(10);
    EXPECT_FALSE(CanWalk()) << "however long the tip stays";
    Tap("SystemTipsUI/NextButton");
    Run(1);
    EXPECT_TRUE(CanWalk()) << "tapped through";

    // The player is free again at this point, so the hold seen below comes from this second heal.
    Healed();
    SystemTipsUI::Instance().ShowInfo("Something else");
    Run(1);
    EXPECT_FALSE(CanWalk()) << "replaced tips drop the heal's end unrun";
    Tap("SystemTipsUI/NextButton");
    Run(1);
    EXPECT_TRUE(CanWalk()) << "the hold ends with the tips";
}

TEST_F(Heal, TheHealCentreReplyWalksThePlayerThere) {
    PlacePlayer({6, 0, -2});
    MSG::MsgHealFlyVKCenterRes reply;
    reply.sceneId = 1;
    reply.scenePosX = 10;
    reply.scenePosY = 0;
    reply.scenePosZ = 0;
    Receive(MSG_HEAL_FLY_VKCENTER_RES, reply);
    Run();
    EXPECT_TRUE(AutoWalkMgr::Instance().IsAutoWalk());
    Run(5);
    const Vec3 reached = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    // The start at (6, -2) is 20 away in squared ground distance, so the bound cannot be met
    // without walking.
    EXPECT_LT(SqrGroundDistance(reached, {10, 0, 0}), 0.5F);
}

}  // namespace
}  // namespace wm
