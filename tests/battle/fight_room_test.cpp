#include "battle/room/fight_room.h"

#include "battle/room/fight_room_status.h"
#include "engine/scene/node.h"
#include "support/game/battle_test.h"

namespace wm {
namespace {

using Room = test::BattleTest;

TEST_F(Room, FilesEachPetOnceUnderItsOwner) {
    const auto begin = MakeRef<MSG::FightBegin>(WildBegin());
    std::swap(begin->campAInfo, begin->campBInfo);
    const auto twin = MakeRef<MSG::FightPet>(*begin->fightPets[0]);
    twin->bagPetIndex = 5;
    const auto stray = MakeRef<MSG::FightPet>(*twin);
    stray->ownPlayerId = stray->petObjId = 12345;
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
    FightRoomStatus status([](int effectId) { return Node::Create(std::to_string(effectId)); },
                           [](Handle<Node> effect) { effect->DestroyNow(); });
    status.UpdateRoomStatus({eFCST_ElectricTerrain});
    status.UpdateRoomStatus({eFCST_GrassyTerrain, eFRST_Uproar});
    EXPECT_TRUE(Node::FindInScenes("19300"));
    EXPECT_FALSE(Node::FindInScenes("19302") || models->ActiveSelf());
    status.UpdateRoomStatus({});
    EXPECT_FALSE(Node::FindInScenes("19300"));
    EXPECT_TRUE(models->ActiveSelf());
}

}  // namespace
}  // namespace wm
