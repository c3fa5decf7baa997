/*
 * Drives the role by joystick on foot and by bike and reads the outcome from its position, its
 * animator state, the camera and the walk requests on the wire. The fountain test moves nobody: it
 * asks the navigation mesh where a role could stand.
 */
#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/actor_view.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

// The village fountain's place, and how far its basin and a role's body reach.
constexpr Vec3 kFountain{0, 0, 5.5F};
constexpr float kBasinRadius = 2.02F;
constexpr float kBodyRadius = 0.3F;
// Gives 360 / 3 = 120 directions, about 0.1 units apart along the basin's rim.
constexpr int kDegreesApart = 3;

Vec3 Position() {
    return PlayerMgr::Instance().GetPlayerObject()->GetPosition();
}

bool IsRunning() {
    return PlayerMgr::Instance().GetPlayerObject()->GetActorView()->GetAnimator()->CurrentStateName() ==
           "Run";
}

// Stays nearly the same while the camera follows the role, which is how the test tells that it
// does.
Vec3 CameraOffset() {
    return Camera::Main()->GetNode()->Position() - Position();
}

TEST_F(Journey, Walk) {
    EnterWorld();
    WaitFor("MainIconUI");
    WaitFor("MiniMapUI");
    EXPECT_TRUE(Shows("Willowbrook"));
    RunFor(2);
    Shot("walk_village");
    const Vec3 start = Position();
    const Vec3 cameraOffset = CameraOffset();
    const Vec2 stick = TouchPoint("WalkJoystick");

    TouchDown(stick);
    TouchMove(stick + Vec2(90, 0));
    RunFor(2);
    Shot("walk_running");
    EXPECT_TRUE(IsRunning());
    // Eleven units in two seconds is about 5.5 units a second, with half a unit allowed either
    // way.
    EXPECT_NEAR(Position().x - start.x, 11, 0.5F);
    EXPECT_LT(glm::distance(CameraOffset(), cameraOffset), 0.2F);
    EXPECT_GE(Server().Wire().Count(MSG_WALK_REQ), 3);
    const auto report = Server().Wire().Last<MSG::WalkReq>(MSG_WALK_REQ);
    // Reports are sent at intervals, so the last one may trail the role; at that speed 3.5 units
    // is a bit over 0.6 seconds of running.
    EXPECT_LT(glm::distance(PositionOf(*report), Position()), 3.5F);
    EXPECT_GT(report->stepNumber, 0U);

    // The finger stays down, so this tests the stick's middle and not the release, which has its
    // own check at the end.
    TouchMove(stick);
    RunFor(0.5F);
    EXPECT_FALSE(IsRunning()) << "while the stick rests in its middle";

    // The fence of the pumpkin patch is in the way.
    TouchMove(stick + Vec2(0, -90));
    // Three seconds of free running would cover some 16 units, so the role ends near z -3.8 only
    // because something holds it there.
    RunFor(3);
    EXPECT_NEAR(Position().z, -3.8F, 0.4F);
    Shot("walk_stopped");

    TouchUp(stick);
    RunFor(0.5F);
    EXPECT_FALSE(IsRunning());
}

// From whichever side the role comes, the fountain of the square stops it with its feet outside the basin.
TEST_F(Journey, Walk_StopsAtTheFountainsRim) {
    EnterWorld();
    WaitFor("MainIconUI");
    // Starts at 4.04, above the 2.32 demanded below, and then keeps the smallest distance of all
    // directions, so one bad side is enough to fail.
    float nearest = kBasinRadius * 2;
    for (int degrees = 0; degrees < 360; degrees += kDegreesApart) {
        const float angle = glm::radians(static_cast<float>(degrees));
        // A point 1.01 units from the centre, halfway to the rim; for 90 degrees it is (1.01, 0,
        // 5.5). The mesh then gives the closest walkable point within 4.04 units, which is where a
        // role from that side would stop.
        const Vec3 inTheBasin = kFountain + Vec3(std::sin(angle), 0, std::cos(angle)) * (kBasinRadius / 2);
        const std::optional<Vec3> rim = NavMesh::SamplePosition(inTheBasin, kBasinRadius * 2);
        ASSERT_TRUE(rim) << degrees;
        nearest = std::min(nearest, std::sqrt(SqrGroundDistance(*rim, kFountain)));
    }
    // 2.02 + 0.3 = 2.32: the role's centre must keep a body's radius away from the rim.
    EXPECT_GE(nearest, kBasinRadius + kBodyRadius);
}

TEST_F(Journey, Walk_ByBike) {
    EnterWorld();
    WaitFor("ShortcutUI/ShortcutButton");
    Tap("ShortcutUI/ShortcutButton");
    RunFor(0.5F);
    Tap("ShortcutUI/RideButton");
    RunFor(0.2F);
    Tap("ShortcutUI/BikeItemContainer/180000001");
    // Reads the state afresh at each call, so it can be polled. On the bike, standing is "Bike"
    // and moving is "BikeRun".
    const auto pose = [] {
        return PlayerMgr::Instance().GetPlayerObject()->GetActorView()->GetAnimator()->CurrentStateName();
    };
    WaitUntil("the role to mount", [&] { return pose() == "Bike"; });

    const Vec2 pushed = TouchPoint("WalkJoystick") + Vec2(90, 0);
    TouchDown(pushed);
    RunFor(1);
    EXPECT_EQ(pose(), "BikeRun");
    Shot("walk_bike");
    TouchUp(pushed);

    Tap("ShortcutUI/WalkButton");
    WaitUntil("the role to get off", [&] { return pose() == "Idle"; });
}

}  // namespace
}  // namespace wm
