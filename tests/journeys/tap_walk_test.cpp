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
constexpr float kMostShared = 0.2F;

// A tap on a townsperson straight ahead of the camera walks the player up beside them on screen, not in
// front of them, and they talk.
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

    TapNpc(kTailor);
    WaitForText("Every stitch by hand.");
    Shot("tap_walk_beside");
    EXPECT_LT(test::SharedBodyOnScreen(*PlayerMgr::Instance().GetPlayerObject(), *Npc(kTailor)), kMostShared);
    EXPECT_EQ(test::OverlappingNamePlates(), "");
}

}  // namespace
}  // namespace wm
