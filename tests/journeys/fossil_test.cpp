/*
 * Plays the fossil NPC's talk from the first line to the Give button, then checks that the reward
 * window comes, that the role owns the new pet and that the talk's special handling is still on.
 */
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/talk/npc_talk_mgr.h"
#include "quests/talk/specific_npc_talk_mgr.h"
#include "sandbox/features/world.h"
#include "support/game/journey.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kFossilNpc = 100012;
constexpr Vec3 kByTheFossilNpc{20.6F, 0, 0.6F};
constexpr Vec2 kNextLine{0, -380};
constexpr std::uint32_t kPebbit = 13;

TEST_F(Journey, Fossil) {
    ShootEveryAction();
    EnterWorld();
    // Given before the talk, whose first line asks about the Ancient Amber.
    Gm("additem 100360 1");
    Server().WithSession([](sandbox::Session& session) {
        // The role is moved on the server's side, so Settle follows before the NPC is tapped.
        sandbox::MoveRole(session, {sandbox::kVillageSceneId, kByTheFossilNpc});
    });
    Settle();
    TapNpc(kFossilNpc);
    WaitForText("Is that Ancient Amber you have there?");
    TapAt(kNextLine);
    WaitForText("I can wake what sleeps inside it.");
    TapAt(kNextLine);
    WaitFor("NpcFossileTalkUI/ButtonContainer/GiveButton");
    Shot("fossil_offer");
    Tap("NpcFossileTalkUI/ButtonContainer/GiveButton");
    WaitFor("RewardUI");
    Shot("fossil_woken");
    EXPECT_TRUE(PetMgr::Instance().IsHavePetCfgId(kPebbit));
    EXPECT_TRUE(NpcTalkMgr::Instance().GetSpecificNpcMgr().IsHandling())
        << "the fossil NPC is kept until he leaves the scene";
}

}  // namespace
}  // namespace wm
