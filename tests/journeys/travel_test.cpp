#include "protocol/world/walk.pb.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kVillage = 1;
constexpr int kMeadow = 2;

bool IsNear(int sceneId, Vec3 spot) {
    return WalkMgr::Instance().IsInSceneId(sceneId) &&
           SqrGroundDistance(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), spot) < 1;
}

TEST_F(Journey, Travel) {
    EnterWorld();
    AutoWalkMgr::Instance().WalkToCurScenePosition({19, 0, 0});
    WaitUntil("the auto walk to end", [] { return !AutoWalkMgr::Instance().IsAutoWalk(); });
    EXPECT_TRUE(IsNear(kVillage, {19, 0, 0}));
    EXPECT_TRUE(Server().Wire().Last<MSG::WalkReq>(MSG_WALK_REQ)->isAutoWalk);
    Shot("travel_portal");

    const auto pushStickUntil = [&](Vec2 push, const std::function<bool()>& condition) {
        WaitFor("WalkJoystick");
        WaitFor("WalkJoystick");
        const Vec2 stick = TouchPoint("WalkJoystick");
        TouchDown(stick + push);
        WaitUntil("the walk to get there", condition);
        TouchUp(stick + push);
    };
    pushStickUntil({90, 0}, [&] { return IsShown("LoadingUI"); });
    WaitUntilGone("LoadingUI");
    EXPECT_TRUE(IsNear(kMeadow, {-20, 0, 0}));
    RunFor(1);
    Shot("travel_meadow");

    pushStickUntil({90, 0}, [&] { return IsShown("MainIconUI/PickItemButton"); });
    Tap("MainIconUI/PickItemButton");
    WaitForText("found a pouch");
    TapAt({0, -380});
    WaitForText("in the bag");
    TapAt({0, -380});
    WaitFor("MainIconUI");

    pushStickUntil({-90, 0}, [&] { return IsShown("LoadingUI"); });
    WaitUntilGone("LoadingUI");
    EXPECT_TRUE(IsNear(kVillage, {18, 0, 0}));
}

}  // namespace
}  // namespace wm
