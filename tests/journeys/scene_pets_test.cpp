/*
 * Taps pets that stand in the world and follows what comes of it: the sheep answers with talk, the
 * fighter with a challenge and then a battle. Each test waits for the pet to exist and for the
 * loading window to go before it works out where to tap. Whether the player can walk marks the
 * start and the end of a talk or a battle.
 */
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "support/game/journey.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/scene_pets/scene_pet_object.h"

namespace wm {
namespace {

using test::Journey;
using ScenePetsGallery = Journey;

constexpr std::uint32_t kSheep = 710000001;
constexpr std::uint32_t kFighter = 710000003;

Ref<SceneObject> Pet(std::uint32_t id) {
    return SceneObjectMgr::Instance().GetObject(eSceneNodeType::eGOT_ScenePet, id);
}

// Aims 0.4 above the pet's position, at its body. The pet and the main camera must exist by now,
// and the point holds only until either of them moves.
Vec2 OnScreen(std::uint32_t id) {
    const Vec3 body = Pet(id)->GetPosition() + Vec3(0, 0.4F, 0);
    return GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(body));
}

bool CanWalk() {
    return WalkMgr::Instance().IsCanWalk();
}

TEST_F(Journey, ScenePets) {
    EnterWorld();
    Gm("scene 2 -15 -3");
    WaitUntil("the meadow's scene pets", [] { return Pet(kSheep) && Pet(kFighter); });
    WaitUntilGone("LoadingUI");
    RunFor(1);
    Shot("scene_pets");

    TapAt(OnScreen(kSheep));
    WaitForText("The grass is sweetest");
    EXPECT_FALSE(CanWalk());
    RunFor(1);
    Shot("scene_pet_talks");
    TapAt({0, -330});
    WaitUntil("walking", CanWalk);

    Gm("scene 2 -8 -7");
    WaitUntil("the fighter", [] { return Pet(kFighter) != nullptr; });
    WaitUntilGone("LoadingUI");
    RunFor(1);
    TapAt(OnScreen(kFighter));
    WaitForText("you want a fight?");
    EXPECT_FALSE(CanWalk());
    RunFor(1);
    Shot("scene_pet_challenges");
    // The same tap that ended the sheep's talk leads into the battle here.
    TapAt({0, -330});
    WaitFor("FightUI/SkillContainer/Skill1");
    Shot("scene_pet_battle");

    Gm("endfight 2");
    LeaveBattle();
    WaitUntil("walking", CanWalk);
    Shot("scene_pet_after_battle");
}

TEST_F(ScenePetsGallery, Bubble) {
    EnterWorld();
    Gm("scene 2 -15 -3");
    WaitUntil("the meadow's scene pets", [] { return Pet(kSheep) != nullptr; });
    WaitUntilGone("LoadingUI");
    TapAt(OnScreen(kSheep));
    WaitForText("The grass is sweetest");
    RunFor(1);
    ShotAtEveryShape("scene_pet_bubble");
}

}  // namespace
}  // namespace wm
