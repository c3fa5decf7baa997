#include "pets/pet_mgr.h"

#include <gmock/gmock.h>

#include "app/values/value_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/pets.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {

namespace {

using enum ePetContainerType;
using enum ePetCanDeleteType;

/// A new role with seven pets: species 1, then six of species 4, of which the last is in storage.
class PetCollection : public testing::Test, public Tracked, protected test::OwnSandbox {
protected:
    PetCollection() {
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        ValueMgr::Instance().Init();
        pets.Init();
        test::EnterWorldAtGate(
            server, [](sandbox::Session& session) { sandbox::RunGmCommand(session, "addpet 7 12 6"); });
        test::Settle(server);
    }

    // The managers outlive the test: the next one would hear every message twice, over this one's connection.
    ~PetCollection() override {
        pets.Release();
        ValueMgr::Instance().Release();
        NetMgr::Instance().OnApplicationQuitEvent();
        NetMgr::Instance().Release();
    }

    void OnServer(const std::function<void(sandbox::Session&)>& action) {
        server.WithSession(action);
        test::Settle(server);
    }

    PetMgr& pets = PetMgr::Instance();
};

TEST_F(PetCollection, FollowsTheServerThroughMovesLocksAndReleases) {
    const std::uint64_t stored = pets.GetBagPetInfo(1)->petObjId;
    pets.MovePetToBag(2);
    pets.MovePetToTeam(1);
    pets.LockPet(ePCT_TeamContainer, 6);
    test::Settle(server);
    EXPECT_EQ(*pets.GetPetContainerPosByPetId(stored), PetContainerPos(ePCT_TeamContainer, 6));
    EXPECT_TRUE(pets.GetPetInfoByPetId(stored)->isLock);
    EXPECT_FALSE(pets.GetBagPetInfo(1));

    pets.BatchReleasePet(
        {PetMgr::MakePosInfo(ePCT_TeamContainer, 2), PetMgr::MakePosInfo(ePCT_BagContainer, 2)});
    pets.ReleasePet(ePCT_BagContainer, 40);
    test::Settle(server);
    EXPECT_EQ(pets.GetPetNumber(7), 4);
    EXPECT_FALSE(pets.GetTeamPetInfo(6));
    EXPECT_EQ(server.Wire().Count(MSG_PET_RELEASE_REQ), 0);
    EXPECT_EQ(pets.GetBagCapacity(), 60);
}

/// Each stat worked out by hand from the sample tables, so that neither side can agree with the other by
/// sharing a mistake.
struct HandReckoned {
    ePetValueType stat;
    std::uint32_t value;
};

void ExpectStats(const List<std::uint32_t>& server, const Ref<MSG::MsgPetInfo>& pet,
                 std::initializer_list<HandReckoned> expected) {
    for (const auto [stat, value] : expected) {
        EXPECT_EQ(server[StatIndex(stat)], value) << "server, stat " << static_cast<int>(stat);
        EXPECT_EQ(PetMath::GetAttrValue(stat, pet), value) << "client, stat " << static_cast<int>(stat);
    }
}

// The Cindlamb grows into a Kilnram (78 94 74 86 68 80) on the way to level 20; Scrappy (attack up, defence
// down), star 1.1 (weight 0.03125).
// Attack: level 2.5 * 94 * 20 / 100 = 47, + 5, + 20 * 20 / 100 = 4, + 120 / 4 * 20 / 100 = 6, so 62; blend
// 94 + 20 / 2 + 120 / 8 = 119, star 0.03125 * 119 = 3.7 gives 3; 1.1 * 65 = 71.5 gives 71.
TEST_F(PetCollection, TheSandboxAgreesWithTheClientsFormulas) {
    const std::uint64_t petId = pets.GetTeamPetInfo(1)->petObjId;
    OnServer([&](sandbox::Session& session) {
        const Ref<MSG::MsgPetInfo> pet = sandbox::PetOf(session, petId);
        pet->charactersticType = 2;
        pet->individualValue = {31, 20, 10, 0, 25, 15};
        pet->effortValue = {0, 120, 0, 0, 0, 0};
        sandbox::SendPet(session, petId);
        sandbox::RunGmCommand(session, "additem 42020 1");
        sandbox::RunGmCommand(session, "addcurrency 1 200");
    });
    pets.UpStarLv(petId);
    test::Settle(server);
    List<std::uint32_t> stats;
    OnServer([&](sandbox::Session& session) {
        sandbox::GivePetExp(session, petId, 100'000);
        for (const ePetValueType stat : kPetValueTypes) {
            stats.push_back(sandbox::PetStat(server, *sandbox::PetOf(session, petId), stat));
        }
    });
    const Ref<MSG::MsgPetInfo> pet = pets.GetTeamPetInfo(1);
    ASSERT_EQ(pet->petCfgId, 5);
    EXPECT_EQ(pet->level, 20);
    EXPECT_EQ(pet->subStar, 1);
    EXPECT_EQ(pet->skillInfo.Count(), 4);
    EXPECT_EQ(pet->hp, 100);
    using enum ePetValueType;
    ExpectStats(stats, pet,
                {{ePVT_Hp, 100},
                 {ePVT_Attack, 71},
                 {ePVT_Defense, 41},
                 {ePVT_SpeficAttack, 50},
                 {ePVT_SpeficDefense, 46},
                 {ePVT_Speed, 50}});
}

// Runes, degrees, training, intimacy and effort too: the rank lists show the power that the client shows.
// Cindlamb (52 60 46 58 46 58) at level 12, Fiery (attack up, special attack down), degree 2 (weight 0.25),
// training level 1 (0.01, times 1.2 for its rank), intimacy level 2 half full (0.05 + 0.05 * 0.5). Attack's
// runes: 30 flat, 12% of 60 is 7.2, and a set of two of its type adds 8% of 60, 4; speed's lone rune adds 9
// and completes no set.
TEST_F(PetCollection, TheSandboxsPowerIsTheClientsForAPetGrownEveryWay) {
    const std::uint64_t petId = pets.GetTeamPetInfo(1)->petObjId;
    std::uint32_t power = 0;
    List<std::uint32_t> stats;
    OnServer([&](sandbox::Session& session) {
        const Ref<MSG::MsgPetInfo> pet = sandbox::PetOf(session, petId);
        pet->level = 12;
        pet->charactersticType = 3;
        pet->degree = 2;
        pet->intimacyLv = 2;
        pet->individualValue = {5, 10, 15, 20, 25, 30};
        for (int stat = 0; stat < std::ssize(kPetValueTypes); ++stat) {
            pet->effortValue[stat] = 40 * static_cast<std::uint32_t>(stat);
            pet->intimacyAttrValue[stat] = 150;
            pet->petTrainInfo[stat]->level = 1;
        }
        for (const auto [type, slot, statsType, value] :
             {std::tuple(2U, 1U, 2U, 30.0F), {2U, 2U, 102U, 12.0F}, {6U, 3U, 6U, 9.0F}}) {
            const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
            rune->runeType = type;
            rune->pos = slot;
            rune->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
            rune->mainStats->statsType = statsType;
            rune->mainStats->statsValue = value;
            pet->runeData.push_back(rune);
        }
        sandbox::SendPet(session, petId);
        power = sandbox::PetFightPower(server, *pet);
        for (const ePetValueType stat : kPetValueTypes) {
            stats.push_back(sandbox::PetStat(server, *pet, stat));
        }
    });
    const Ref<MSG::MsgPetInfo> pet = pets.GetTeamPetInfo(1);
    ASSERT_EQ(pet->runeData.Count(), 3);
    using enum ePetValueType;
    EXPECT_EQ(PetMath::GetPetAttrRuneAddValue(ePVT_Attack, pet), 41U);
    EXPECT_EQ(PetMath::GetPetAttrRuneAddValue(ePVT_Speed, pet), 9U);
    ExpectStats(stats, pet,
                {{ePVT_Hp, 81},
                 {ePVT_Attack, 92},
                 {ePVT_Defense, 40},
                 {ePVT_SpeficAttack, 47},
                 {ePVT_SpeficDefense, 49},
                 {ePVT_Speed, 71}});
    // 1.5 * 81 = 121.5 and 3.5 * 71 = 248.5 each lose their half.
    EXPECT_EQ(power, 1192U);
    EXPECT_EQ(PetMath::GetPetFightPower(pet), 1192U);
}

TEST_F(PetCollection, TheFirstReasonToKeepAPetWins) {
    struct Arena : ICheckPetCanDelete {
        bool IsCanPetDelete(std::uint64_t) override { return false; }
        ePetCanDeleteType GetPetCanDeleteType() override { return ePCDT_Arena; }
    } arena;
    const std::uint64_t first = pets.GetTeamPetInfo(1)->petObjId;
    EXPECT_EQ(pets.IsCanDeletePet(pets.GetBagPetInfo(1)->petObjId), ePCDT_None);
    EXPECT_EQ(pets.IsCanDeletePet(first), ePCDT_FollowPet);
    pets.RegCheckPetCanDelete(&arena);
    EXPECT_EQ(pets.IsCanDeletePet(first), ePCDT_Arena);
    for (std::uint32_t slot = 2; slot <= 5; ++slot) {
        pets.GetTeamPetInfo(slot)->hp = 0;
    }
    pets.GetTeamPetInfo(6)->isEgg = true;
    EXPECT_EQ(pets.IsCanDeletePet(first), ePCDT_TeamPet);
    // The manager outlives the test, and would ask this guard in the next one.
    pets.UnRegCheckPetCanDelete(&arena);
}

TEST_F(PetCollection, ARuneSyncPutsOnReplacesAndTakesOff) {
    const Ref<MSG::MsgPetInfo> pet = pets.GetBagPetInfo(1);
    int changes = 0;
    pets.OnBagPetInfoSyncAction.Add(this, [&] { ++changes; });
    MSG::MsgPetRuneSync sync;
    sync.petPosInfo = PetMgr::MakePosInfo(ePCT_BagContainer, 1);
    sync.runePos = 2;
    sync.runeData = MakeRef<MSG::MsgRuneDataInfo>();
    sync.runeData->pos = 3;
    for (const auto [wearer, worn] : {std::pair(pet->petObjId, 1), {pet->petObjId, 1}, {0, 0}, {0, 0}}) {
        sync.runeData->groupId = wearer;
        test::Deliver(MSG_PET_RUNE_SYNC, sync);
        EXPECT_EQ(pet->runeData.Count(), worn);
    }
    // Which places a pet has is the server's to say.
    sync.runePos = 6;
    sync.runeData->groupId = pet->petObjId;
    test::Deliver(MSG_PET_RUNE_SYNC, sync);
    EXPECT_EQ(pet->runeData.Count(), 1);
    sync.petPosInfo->posIndex = 9;
    test::Deliver(MSG_PET_RUNE_SYNC, sync);
    EXPECT_EQ(changes, 5);
}

}  // namespace

}  // namespace wm
