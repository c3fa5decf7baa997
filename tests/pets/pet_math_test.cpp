/*
 * Checks the client's pet formulas: single stats, growth shares, outside bonuses, fight power and
 * experience. The fixture builds one pet of level 50 on the sample tables, and each test changes
 * the pet or a table before asking for the figures again. The expected sums are left term by term
 * because the code truncates each term separately, so adding first and truncating once would give
 * other results. Bad data must yield zero or drop out, and leave an error in the log.
 */
#include "pets/stats/pet_math.h"

#include <gmock/gmock.h>

#include "config/const_value_config.h"
#include "config/item_config.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/stats/growth_parts.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/level_config.h"
#include "pets/tables/npc_pet_add_value_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {

namespace {

using enum ePetValueType;

// The figures below are worked out by hand from the sample tables.
class PetStats : public testing::Test {
protected:
    PetStats() {
        // Tests overwrite rows in the shared config managers, so the sample tables are loaded
        // again for each of them.
        test::LoadAllSampleTables();
        pet->petCfgId = 4;  // Base HP 52, Attack 60.
        pet->level = 50;
        pet->star = 1;
        pet->intimacyLv = 1;
        pet->charactersticType = 1;
        pet->individualValue = List<std::uint32_t>(6, 31);
        pet->effortValue = List<std::uint32_t>(6, 255);
        pet->intimacyAttrValue = List<std::uint32_t>(6, 0);
        // All six entries refer to one training record, so a level set through entry 0 counts for
        // every stat.
        pet->petTrainInfo = List<Ref<MSG::MsgPetTrainInfo>>(6, MakeRef<MSG::MsgPetTrainInfo>());
    }

    std::uint32_t Stat(ePetValueType stat) const { return PetMath::GetAttrValue(stat, pet); }

    Ref<MSG::MsgPetInfo> pet = MakeRef<MSG::MsgPetInfo>();
};

// Answers the same share for every pet and stat. The event type it is registered under decides
// whether that is an amount or a ratio.
struct Bonus : IPetExtraAddValueEvent {
    explicit Bonus(float share) : share(share) {}
    float GetPetExtraAddValue(const Ref<MSG::MsgPetInfo>&, ePetValueType) override { return share; }
    float share;
};

TEST_F(PetStats, EachTermIsTruncatedAndThenTheNatureApplies) {
    // The talents give 31 * 50 / 100 = 15.5, cut to 15, and the effort 255 / 4 * 50 / 100 =
    // 31.875, cut to 31.
    EXPECT_EQ(Stat(ePVT_Attack), 75 + 5 + 15 + 31);
    EXPECT_EQ(Stat(ePVT_Hp), 65 + 12 + 100 + 15 + 31);

    test::FillTable<CharacteristicsConfigMgr>("ID|AddValueType|DelValueType", {"1|2|1", "2|3|2", "3|2|2"});
    // 126 * 1.1 = 138.6 gives 138 and 126 * 0.9 = 113.4 gives 113. Row 3 raises and lowers the
    // same stat, and the lowering wins. HP keeps its 223 under all three.
    for (const auto [nature, attack] : {std::pair(1, 138), {2, 113}, {3, 113}}) {
        pet->charactersticType = nature;
        EXPECT_EQ(Stat(ePVT_Attack), attack);
        EXPECT_EQ(Stat(ePVT_Hp), 223);
    }
}

TEST_F(PetStats, GrowthScalesTheBlendOfBaseAndTalents) {
    // The blends are 15.5 + 31.875 + the base: 107.375 for Attack and 99.375 for HP.
    pet->star = 2;    // Weight 0.09375.
    pet->degree = 2;  // 0.25, and 0.125 to the next.
    pet->degreeItemId = {42002, 0, 42003};
    pet->petTrainInfo[0]->level = 10;  // 0.1, times 1.2 for the species' rank.
    pet->intimacyLv = 3;               // 0.1, and half of 0.05.
    pet->intimacyAttrValue = List<std::uint32_t>(6, 250);
    // The two degree parts are cut apart: 26.8 and 13.4 give 26 + 13 = 39, where one share of
    // 0.375 would give 40.
    EXPECT_EQ(Stat(ePVT_Attack), 126 + 10 + (26 + 13) + 12 + 13);
    EXPECT_EQ(Stat(ePVT_Hp), 223 + (9 + 4) + (24 + 12) + 16 + (12 + 3));
    EXPECT_EQ(PetDegreeTool::GetPetDegreeValue(ePVT_Attack, 80, 9, {42002}), 90)
        << "the top degree ignores items";
}

TEST_F(PetStats, ProvidersAddTheirValuesAndThenTheirRatios) {
    PetExtraValueMgr& extras = PetExtraValueMgr::Instance();
    const auto penalty = MakeRef<Bonus>(-6.5F);
    extras.RegAddValueEvent(ePetExtraEventType::ePEET_AddValue, penalty);
    // Registering the same provider twice counts once: -6.5 is cut to -6, and (126 - 6) * 1.5 =
    // 180.
    extras.RegAddValueEvent(ePetExtraEventType::ePEET_AddValue, penalty);
    extras.RegAddValueEvent(ePetExtraEventType::ePEET_AddRatio, MakeRef<Bonus>(0.5F));
    extras.FillPetExtraVal(pet);
    EXPECT_EQ(Stat(ePVT_Attack), 180);
    extras.UnRegAddValueEvent(ePetExtraEventType::ePEET_AddValue, penalty);
    // The extra values are filled in anew after a provider leaves; 126 * 1.5 = 189.
    extras.FillPetExtraVal(pet);
    EXPECT_EQ(Stat(ePVT_Attack), 189);
}

TEST_F(PetStats, FightPowerWeighsEachStatWithItsBonus) {
    // The stats are 223, 126, 108, 123, 108 and 123.
    EXPECT_EQ(PetMath::GetPetFightPower(pet), 334 + 504 + 324 + 492 + 324 + 430);
    const NpcPetAddValueConfig bonus{.IncreaseHP = 1};
    // The bonus joins the stat before the weight: 224 * 1.5 = 336 instead of 334.
    EXPECT_EQ(PetMath::GetPetFightPower(pet, &bonus), 2408 + 2);
}

TEST_F(PetStats, ExperienceStopsAtTheCap) {
    test::FillTable<LevelConfigMgr>("MonsterType|Exp", {"1|0;100;200;300"});
    // 50 + 260 = 310 pays 100 and 200 for two levels and leaves 10. Reaching the cap of 3 drops
    // that rest, and a pet already at its cap keeps its 50.
    for (const auto [cap, level, exp] : {std::tuple(10, 3, 10), {3, 3, 0}, {1, 1, 50}}) {
        pet->level = 1;
        pet->exp = 50;
        PetMath::AddExp(pet, 260, cap);
        EXPECT_EQ(pet->level, level);
        EXPECT_EQ(pet->exp, exp);
    }
    // The last case left the pet at level 1, and the table has no cost for leaving level 4, so it
    // stops there.
    EXPECT_EQ(PetMath::AddExp(pet, 9999, 10)->level, 4);
    test::ExpectError("ends before level 4");
}

TEST_F(PetStats, BadInputIsLoggedAndCountsForNothing) {
    ConstValueConfigMgr::Instance().GetConfig("EffortValuesWeight")->Value = "0";
    pet->star = 2;
    // Without effort the blend is 75.5, and 0.09375 * 75.5 = 7.08 adds 7 instead of 10.
    EXPECT_EQ(Stat(ePVT_Attack), 126 + 7);
    test::ExpectError("stat constant");

    PetIntimacyConfigMgr::Instance().GetConfig(1)->MaxValue = 0;
    EXPECT_EQ(PetIntimacyTool::GetIntimacyValue(ePVT_Hp, 100, 1, 50), 0);
    test::ExpectError("has no range");

    // Only the first stat's effort is left, so Attack finds no entry and the whole stat becomes 0.
    pet->effortValue.resize(1);
    EXPECT_EQ(Stat(ePVT_Attack), 0);
    test::ExpectError("lacks stat 2");

    pet->petCfgId = 999;
    EXPECT_EQ(Stat(ePVT_Hp), 0);
    test::ExpectError("no config key 999");
}

}  // namespace

}  // namespace wm
