#include "engine/scene/node.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kTailor = 100005;
// Farther than a touch reaches, so that the tap walks.
constexpr float kInFrontOfTheCamera = 4;
// The touch lands somewhere on the tailor, a little off his middle.
constexpr float kOffTheLine = 0.005F;

// A tap on a townsperson straight ahead of the camera walks the player straight at them, and they talk.
TEST_F(Journey, TapWalk) {
    EnterWorld();
    WaitUntil("the tailor", [] { return static_cast<bool>(Npc(kTailor)); });
    const Vec3 forward = SceneHelperMgr::Instance().GetMainCamera()->Forward();
    const Vec3 sight = Normalized(Vec3(forward.x, 0, forward.z));
    bool arrived = false;
    AutoWalkMgr::Instance().WalkToCurScenePosition(Npc(kTailor)->GetPosition() - sight * kInFrontOfTheCamera,
                                                   [&arrived](bool, bool) { arrived = true; });
    WaitUntil("the walk before the tailor", [&arrived] { return arrived; });
    RunFor(1);

    const Vec3 start = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    TapNpc(kTailor);
    WaitForText("Every stitch by hand.");
    Shot("tap_walk_straight");
    const Vec3 stop = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    const Vec3 tailor = Npc(kTailor)->GetPosition();
    const Vec3 walked = Normalized(Vec3(stop.x - start.x, 0, stop.z - start.z));
    EXPECT_NEAR(glm::dot(walked, Normalized(Vec3(tailor.x - start.x, 0, tailor.z - start.z))), 1,
                kOffTheLine);
    EXPECT_EQ(test::OverlappingNamePlates(), "");
}

}  // namespace
}  // namespace wm
