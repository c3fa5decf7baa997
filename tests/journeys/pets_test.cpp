/*
 * Checks the pet that follows the player in the world, and then the basic use of the pet window.
 * The first journey measures the follower's animation and its distance while the player stands,
 * runs and stops, then changes which pet follows, moves to another scene and shows a species by
 * itself. The second selects and locks a pet and compares the window with PetMgr. The follower is
 * looked up through the player object each time, because a change of pet can put another object in
 * its place.
 */
#include "engine/anim/animator.h"
#include "pets/follow/follow_logic.h"
#include "pets/follow/follow_pet_object.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/journey.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"
#include "world/players/proxy_player_mgr.h"

namespace wm {
namespace {

using enum ePetContainerType;
using test::Journey;

Ref<FollowPetObject> Follower() {
    return PlayerMgr::Instance().GetPlayerObject()->GetFollowPet();
}

// Measures between the two positions in the world, in the same units as
// FollowLogic::STOP_DISTANCE.
float FollowerGap() {
    return glm::distance(Follower()->GetPosition(), PlayerMgr::Instance().GetPlayerObject()->GetPosition());
}

TEST_F(Journey, Pets) {
    EnterWorld();
    RunFor(2);
    PetMgr& pets = PetMgr::Instance();
    EXPECT_EQ(Follower()->GetAnimator()->CurrentStateName(), "Idle1");
    EXPECT_GE(FollowerGap(), FollowLogic::STOP_DISTANCE)
        << "sent behind from the player's feet, it gets out of him";
    WaitUntil("a stroller's pet", [] { return ProxyPlayerMgr::Instance().GetFollowPetCount() > 0; });
    Shot("pets_waiting");

    const Vec3 start = Follower()->GetPosition();
    const Vec2 stick = TouchPoint("WalkJoystick");
    // The touch stays down while time runs, so the player keeps running to the right, towards
    // larger x, until TouchUp.
    TouchDown(stick);
    TouchMove(stick + Vec2(90, 0));
    RunFor(2.5F);
    EXPECT_EQ(Follower()->GetAnimator()->CurrentStateName(), "SceneRun");
    EXPECT_GT(Follower()->GetPosition().x - start.x, 8);
    // The pet trails further behind on the run than at rest: over 2.5 here, but between 1.1 and
    // 1.9 once both have stopped.
    EXPECT_GT(FollowerGap(), 2.5F);
    Shot("pets_trailing");
    TouchUp(stick);
    RunFor(1.5F);
    EXPECT_NEAR(FollowerGap(), 1.5F, 0.4F);
    EXPECT_EQ(Follower()->GetAnimator()->CurrentStateName(), "Idle1");

    // Six added pets and the role's first one make seven. The team takes six, so exactly one lands
    // in the bag, at position 1.
    Gm("addpet 16 12 6");
    const std::uint64_t stored = pets.GetBagPetInfo(1)->petObjId;
    // The order matters: the team is full, so one pet must leave before the stored one can come
    // in. The pet that comes in takes position 6, which is then locked and checked by id below.
    pets.MovePetToBag(2);
    pets.MovePetToTeam(1);
    pets.LockPet(ePCT_TeamContainer, 6);
    // Keeps a handle to the node that carries the old follower. It has to be empty after the
    // change, which shows that the old carrier was destroyed and not left in the scene.
    const Handle<Node> firstCarrier = Follower()->GetMounter();
    pets.FollowPetInfoChangePetReq(stored);
    Settle();
    EXPECT_EQ(pets.GetTeamPetInfo(6)->petObjId, stored);
    EXPECT_TRUE(pets.GetTeamPetInfo(6)->isLock);
    EXPECT_EQ(Follower()->GetPetInfo().petId, stored);
    EXPECT_FALSE(firstCarrier);

    Gm("scene 2 -18.5 -0.6");
    WaitUntil("the meadow", [] { return PlayerMgr::Instance().GetPlayerObject()->GetPosition().x < -18; });
    WaitUntilGone("LoadingUI");
    RunFor(2);
    EXPECT_LT(FollowerGap(), 2.6F);
    Shot("pets_meadow");

    // A species shown by itself is not the chosen pet's, which is not built again while its species follows.
    const std::uint32_t own = Follower()->GetPetInfo().petCfgId;
    // Takes the first configured species that differs from the follower's, so the last check
    // cannot pass by both being the same.
    const Ref<PetConfig> shown = PetConfigMgr::Instance().config.Values().Find(
        [own](const Ref<PetConfig>& row) { return static_cast<std::uint32_t>(row->ID) != own; });
    PlayerObject& player = *PlayerMgr::Instance().GetPlayerObject();
    player.CreateFollowPetByCfgId(shown->ID);
    // Asks for the chosen pet straight after the shown species; the follower must still be the
    // shown one.
    player.CreateFollowPet();
    EXPECT_EQ(Follower()->GetPetInfo().petCfgId, static_cast<std::uint32_t>(shown->ID));
}

TEST_F(Journey, PetWindow) {
    EnterWorld();
    Gm("addpet 16 12 2");
    Gm("openfunc 1");
    Gm("openfunc 11");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetMainContainer/NameLabel");
    Settle();
    EXPECT_TRUE(IsShown("PetContainer/PetInfoContainer"));
    Shot("pet_window_opened");

    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    Settle();
    // The index counts from 1, like the buttons and the team positions, so PetButton2 gives 2.
    EXPECT_EQ(PetNewUI::Instance().GetCurrentPetIndex(), 2U);
    Tap("PetMainContainer/NewLockButton");
    Settle();
    // The lock is checked both in PetMgr and in the window, so a mark drawn without the stored
    // state, or the reverse, is noticed.
    EXPECT_TRUE(PetMgr::Instance().GetTeamPetInfo(2)->isLock);
    EXPECT_TRUE(IsShown("NewLockButton/CheckMark"));
    Tap("ValueContainer/Container/InfoButton");
    Settle();
    Shot("pet_window_locked");
    Tap("AttrMoreInfoContainer/BlurButton");
    Tap("TabContainer/TabButton1");

    Tap("PetNewUI/BackContainer/BackButton");
    WaitUntilGone("PetNewUI");
}

}  // namespace
}  // namespace wm
