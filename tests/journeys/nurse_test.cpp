/*
 * Follows a tired pet to the nurse and back to full health, and takes pictures of the townsfolk at
 * various screen shapes. The helpers look the NPCs and the pet up afresh on every call, so the
 * waits see the current state. In the healing journey the server makes the pet tired, the client
 * is seen to learn of it, and the talk then has to restore the old value.
 */
#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pets.h"
#include "support/game/journey.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using test::Journey;
using TownsfolkGallery = Journey;

constexpr std::uint32_t kNurse = 100002;

// Gives nothing while the NPC is not in the scene yet. The waits use this as their test, and they
// must come before a call that needs its position.
Ref<NpcObject> Npc(std::uint32_t cfgId) {
    return SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId);
}

// Where the NPC's body shows on the screen.
Vec2 OnScreen(std::uint32_t cfgId) {
    // Aims 1.2 units above the NPC's position, at the body and not at the ground.
    const Vec3 body = Npc(cfgId)->GetPosition() + Vec3(0, 1.2F, 0);
    return GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(body));
}

Ref<MSG::MsgPetInfo> FirstPet() {
    return PetMgr::Instance().GetTeamAllPetInfo().Get(1);
}

TEST_F(Journey, Nurse) {
    List<std::uint32_t> arrivals;
    const Tracked listener;
    // Must be in place before the world is entered, because the townsfolk are created on the way
    // in and the order of their arrival is what is checked.
    SceneObjectMgr::Instance().OnCreateObjectAction.Add(&listener, [&](Ref<SceneObject> object) {
        if (const Ref<NpcObject> npc = object.As<NpcObject>()) {
            arrivals.push_back(npc->GetNpcConfig()->ID);
        }
    });
    EnterWorld();
    WaitUntil("the townsfolk", [] { return Npc(kNurse) && Npc(100001) && Npc(100003); });
    EXPECT_EQ(arrivals.front(), kNurse) << "the nearest comes first";
    Shot("nurse_townsfolk");

    std::uint32_t fullHp = 0;
    Server().WithSession([&](sandbox::Session& session) {
        const Ref<MSG::MsgPetInfo> pet = sandbox::TeamOf(session).front();
        // The old value is saved before it is overwritten, as the healing is measured against it.
        // Changing the pet alone would not reach the client, so it is sent as well.
        fullHp = pet->hp;
        pet->hp = 1;
        sandbox::SendPet(session, pet->petObjId);
    });
    WaitUntil("a tired team", [] { return FirstPet()->hp == 1; });

    const Vec3 start = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    // Proves that the player starts out of reach. Without this, the distance check after the
    // greeting could pass with no walk at all.
    EXPECT_GT(SqrGroundDistance(start, Npc(kNurse)->GetPosition()), 1.8F * 1.8F);
    TapAt(OnScreen(kNurse));
    WaitForText("Welcome to the rest corner!");
    EXPECT_LE(
        SqrGroundDistance(PlayerMgr::Instance().GetPlayerObject()->GetPosition(), Npc(kNurse)->GetPosition()),
        1.8F * 1.8F)
        << "walked up";
    Shot("nurse_greets");
    TapAt({0, -380});
    WaitFor("NpcTalkUI/ButtonContainer/Button1");
    EXPECT_TRUE(IsShown("NpcTalkUI/ButtonContainer/NoButton"));
    Shot("nurse_offers");

    Tap("NpcTalkUI/ButtonContainer/Button1");
    WaitForText("everyone is rested");
    // Compared with the client's copy of the pet, so the healing has to have come back from the
    // server.
    EXPECT_EQ(FirstPet()->hp, fullHp);
    RunFor(1);
    Shot("nurse_healed");
    TapAt({0, -380});
    WaitForText("Come back whenever");
    TapAt({0, -380});
    WaitUntilGone("NpcTalkUI");
}

// Waits for one more NPC than the healing journey does, so that the pictures show all four.
TEST_F(TownsfolkGallery, Village) {
    EnterWorld();
    WaitUntil("the townsfolk", [] { return Npc(kNurse) && Npc(100001) && Npc(100003) && Npc(100004); });
    RunFor(1);
    ShotAtEveryShape("townsfolk_village");
    TapAt(OnScreen(kNurse));
    WaitForText("Welcome to the rest corner!");
    TapAt({0, -380});
    WaitFor("NpcTalkUI/ButtonContainer/Button1");
    RunFor(1);
    ShotAtEveryShape("npc_talk_window");
}

}  // namespace
}  // namespace wm
