/*
 * Builds battle rooms from sample begin messages and checks what the room and its modules keep.
 * The first test makes a room straight from a message and reads its camps and pets. The second
 * drives a room status object on its own, with callbacks that make and destroy plain nodes. The
 * last two enter a battle through the fixture and reach the room's modules through FightMgr.
 */
#include "battle/room/fight_room.h"

#include "battle/fight_mgr.h"
#include "battle/modules/fight_weather_room_module.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/trainer_object.h"
#include "battle/room/fight_room_status.h"
#include "engine/scene/node.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/roles/new_role.h"
#include "support/game/battle_test.h"
#include "world/model/actor_avatar.h"

namespace wm {
namespace {

using Room = test::BattleTest;

constexpr std::uint32_t kBeretPart = 2;

TEST_F(Room, FilesEachPetOnceUnderItsOwner) {
    const auto begin = MakeRef<MSG::FightBegin>(WildBegin());
    // The swap puts the player in camp B, so a room that took camp A for the player's own would
    // fail the first check.
    std::swap(begin->campAInfo, begin->campBInfo);
    const auto twin = MakeRef<MSG::FightPet>(*begin->fightPets[0]);
    twin->bagPetIndex = 5;
    const auto stray = MakeRef<MSG::FightPet>(*twin);
    stray->ownPlayerId = stray->petObjId = 12345;
    // The twin repeats the id of the first pet and the stray names an owner of its own, 12345.
    // Neither adds to the count of 3, and pet 1 keeps bag index 1, not the twin's 5, so the first
    // entry with an id wins.
    begin->fightPets.Append({twin, stray});

    const auto room = MakeRef<FightRoom>(begin);
    EXPECT_EQ(room->GetPlayerCampType(), eFightCampType::eFCT_BCamp);
    EXPECT_EQ(room->GetAllPetList().Count(), 3);
    EXPECT_EQ(room->GetPetByPetId(1)->GetBagIndex(), 1U);

    const Ref<FightCamp> enemy = room->GetEnemyCamp();
    enemy->SetFightPosMap(2, 1);
    EXPECT_FALSE(enemy->GetPetInfoByFightPos(2));
    enemy->GetPetInfoByFightPos(1)->AddHp(-1000);
    EXPECT_TRUE(enemy->IsAllPetDeath());
}

TEST_F(Room, OneTerrainTakesThePlaceOfTheModels) {
    using enum eFightRoomStatusType;
    const Handle<Node> models = Node::Create("Models");
    // The first callback names an effect after its id, so the lookups below can tell the terrains
    // apart: 19302 for electric, 19300 for grassy. The second destroys at once, which matters
    // because the lookups follow without a frame in between.
    FightRoomStatus status([](int effectId) { return Node::Create(std::to_string(effectId)); },
                           [](Handle<Node> effect) { effect->DestroyNow(); });
    status.UpdateRoomStatus({eFCST_ElectricTerrain});
    status.UpdateRoomStatus({eFCST_GrassyTerrain});
    EXPECT_TRUE(Node::FindInScenes("19300"));
    EXPECT_FALSE(Node::FindInScenes("19302") || models->ActiveSelf());

    // A status without an effect takes the terrain away; the round's order decides what is left.
    status.UpdateRoomStatus({eFCST_GrassyTerrain, eFRST_Uproar});
    EXPECT_FALSE(Node::FindInScenes("19300"));
    EXPECT_TRUE(models->ActiveSelf());
    status.UpdateRoomStatus({eFRST_Uproar, eFCST_GrassyTerrain});
    EXPECT_TRUE(Node::FindInScenes("19300"));
    EXPECT_FALSE(models->ActiveSelf());

    status.UpdateRoomStatus({});
    EXPECT_FALSE(Node::FindInScenes("19300"));
    EXPECT_TRUE(models->ActiveSelf());
}

TEST_F(Room, OnlyClearWeatherGivesBackTheWeathersEffect) {
    using enum eWeatherType;
    EnterBattle();
    const auto weather = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightWeatherRoomModule>();
    weather->SetWeatherType(eWT_Clear);
    EXPECT_EQ(weather->GetWeatherType(), eWT_Clear);
    const Handle<Node> rain = Node::Create("pool_object_Rain");
    // The node is put by hand where the module keeps its current effect. Rainy weather leaves it
    // there; clear weather drops the handle, switches the node off and cuts its name from
    // pool_object_Rain to Rain.
    weather->weatherFXGO = rain;
    weather->SetWeatherType(eWT_Rainy);
    EXPECT_EQ(weather->weatherFXGO, rain);
    EXPECT_TRUE(rain->ActiveSelf());
    weather->SetWeatherType(eWT_Clear);
    EXPECT_FALSE(weather->weatherFXGO);
    EXPECT_FALSE(rain->ActiveSelf());
    EXPECT_EQ(rain->Name(), "Rain");
}

// The outfit is the one the server last synced, whatever the figure in the world has on.
TEST_F(Room, AHuntersTrainerWearsWhatThePlayerWears) {
    MSG::MsgWearStylishInfoSync worn;
    worn.avatarInfo =
        MakeRef<MSG::MsgPlayerAvatarInfo>(sandbox::StarterOutfit(ePlayerRoleType::ePST_RoleMale));
    worn.avatarInfo->hat = kBeretPart;
    // The outfit arrives before the battle begins, so it is already there when the hunt's trainer
    // is made.
    Receive(MSG_WEARSTYLISH_INFO_SYNC, worn);
    MSG::FightBegin hunt = WildBegin();
    hunt.roomType = static_cast<std::uint32_t>(eFightRoomType::eFRT_Hunting);
    EnterBattle(hunt);
    const Ref<TrainerObject> trainer =
        FightMgr::Instance().GetFightRoom()->GetRoomModule<FightObjectRoomModule>()->GetTrainerObject(
            FightObjectRoomModule::kOwnTrainerId);
    const Ref<MSG::MsgPlayerAvatarInfo> outfit = trainer->GetActorAvatar()->GetAvatarInfo();
    ASSERT_TRUE(outfit);
    EXPECT_EQ(outfit->hat, kBeretPart);
}

}  // namespace
}  // namespace wm
