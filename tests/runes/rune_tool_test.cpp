/*
 * Checks the rune rules that need no window: the value runes add to a pet stat, sort keys, names
 * and stat texts, costs, conversion rows, and display records made from tables. Small helpers
 * build stats and runes, and the tests pass these straight to the tool functions and compare
 * results. The fixture loads the sample tables and then narrows the type table to two rows, so
 * sets of other types have no row to draw on. Lookups that miss a key log an error, which the
 * tests count.
 */
#include "runes/rune_tool.h"

#include <gmock/gmock.h>

#include "config/const_value_config.h"
#include "pets/stats/pet_stat_tables.h"
#include "protocol/pets/rune_info.pb.h"
#include "runes/rune_capsule_config.h"
#include "runes/rune_config.h"
#include "runes/rune_local_save.h"
#include "support/game/tables.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eRuneTypeDef;

// In the attack cases below, type 2 is a flat attack value and type 102 a share of the attack base
// in percent.
Ref<MSG::MsgRuneStatsInfo> Stat(std::uint32_t type, float value) {
    const auto stats = MakeRef<MSG::MsgRuneStatsInfo>();
    stats->statsType = type;
    stats->statsValue = value;
    return stats;
}

Ref<MSG::MsgRuneDataInfo> Rune(std::uint32_t type, Ref<MSG::MsgRuneStatsInfo> main,
                               List<Ref<MSG::MsgRuneStatsInfo>> subs = {}) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeType = type;
    rune->mainStats = std::move(main);
    rune->subStats = std::move(subs);
    return rune;
}

class RuneFormulas : public testing::Test {
protected:
    RuneFormulas() {
        test::LoadAllSampleTables();
        // Type 2 gives 8% for two runes. Type 3 has a set size of 0 with a large share, so a bonus
        // paid by mistake would show clearly.
        test::FillTable<RuneTypeConfigMgr>("Type|SuitNumber|SuitPercent", {"2|2|8", "3|0|50"});
    }
};

// The attack base is 100 throughout.
TEST_F(RuneFormulas, EveryRuneAddsItsOwnStatsAndCompleteSetsAddTheirShare) {
    struct Case {
        const char* what;
        List<Ref<MSG::MsgRuneDataInfo>> runes;
        std::uint32_t attack;
    };
    // With base 100, four runes of type 2 make 4 / 2 = 2 sets, so 2 * 8 = 16; three still make one
    // set, so 8. Two shares of 0.6% add up to 1.2 and are cut to 1, whereas cutting each first
    // would give 0. The runes in the set cases carry stat type 3, which is not attack, so the set
    // bonus stands alone.
    const Case cases[] = {
        {"four attack runes are two sets of 8%", List<Ref<MSG::MsgRuneDataInfo>>(4, Rune(2, Stat(3, 5))), 16},
        {"three make one set", List<Ref<MSG::MsgRuneDataInfo>>(3, Rune(2, Stat(3, 5))), 8},
        {"a flat attack stat on a rune of another type", {Rune(1, Stat(2, 40))}, 40},
        {"an attack share on a rune of another type", {Rune(6, Stat(1, 9), {Stat(102, 7)})}, 7},
        {"fractions are cut only at the end", {Rune(1, Stat(102, 0.6F)), Rune(1, Stat(102, 0.6F))}, 1},
        {"stats of other pet stats add nothing", {Rune(1, Stat(3, 40), {Stat(103, 50), Stat(6, 9)})}, 0},
        {"unknown stat types add nothing", {Rune(1, Stat(0, 40), {Stat(107, 50), Stat(202, 9)})}, 0},
        {"a value that is no number adds nothing", {Rune(1, Stat(2, std::nanf("")), {Stat(2, INFINITY)})}, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RuneTool::AddPetAttrValue(eRDT_Attack, 100, test.runes), test.attack) << test.what;
    }
}

TEST_F(RuneFormulas, WithoutTheWeightOnlyFlatStatsCount) {
    // The game reads its constants once in a process, so tables that read them again stand in for its own.
    ConstValueConfigMgr::Instance().GetConfig("RuneTransitioTransitionWeight")->Value = "0";
    PetStatTables tables = PetStatTables::Current();
    tables.ReadConstants();
    const PetStatTables::Scope scope(tables);
    // Two runes of type 2 also complete a set, so the result of 12 shows that the set's 8% drops
    // out along with the shares of 50% and 9%.
    const List<Ref<MSG::MsgRuneDataInfo>> runes = {Rune(2, Stat(2, 12), {Stat(102, 50)}),
                                                   Rune(2, Stat(102, 9))};
    EXPECT_EQ(RuneTool::AddPetAttrValue(eRDT_Attack, 100, runes), 12);
}

TEST_F(RuneFormulas, ASetOfNoRunesOrNoRowAddsNoBonus) {
    // Two flat values of 4 make 8. The 50% of the type's row stays out because its set size is 0.
    const List<Ref<MSG::MsgRuneDataInfo>> runes(2, Rune(3, Stat(3, 4)));
    EXPECT_EQ(RuneTool::AddPetAttrValue(eRDT_Defense, 100, runes), 8);
    // Type 6 has no row in the narrowed table: the set adds nothing, and the missing key is logged
    // once.
    EXPECT_EQ(RuneTool::AddPetAttrValue(eRDT_Speed, 100, {Rune(6, Stat(6, 4))}), 0);
    EXPECT_EQ(test::ExpectError("no config key"), 1);
}

TEST_F(RuneFormulas, SortKeysAddTheirTermsSoALevelOfTenOutweighsARarity) {
    const auto key = [](std::uint32_t star, std::uint32_t rarity, std::uint32_t lv, std::string id = "old") {
        MSG::MsgRuneDataInfo rune;
        rune.runeId = std::move(id);
        rune.runeType = 3;
        rune.star = star;
        rune.rarity = rarity;
        rune.lv = lv;
        return RuneTool::GetRuneSortIndex(rune);
    };
    // The terms are 2,000,000 for two stars, 100,000 for the rarity, 150,000 for level 15 and 300
    // for type 3.
    EXPECT_EQ(key(2, 1, 15), 2'250'300);
    EXPECT_GT(key(1, 1, 15), key(1, 2, 0)) << "250,000 against 200,000";
    // A star outweighs the other terms here: 2,100,300 against 1,540,300.
    EXPECT_GT(key(2, 1, 0), key(1, 5, 4));
    RuneLocalSave::Instance().AddRune("new");
    // The new mark adds 10,000,000 to the 1,100,300 of star, rarity and type, so this new rune
    // sorts above all the old ones here.
    EXPECT_EQ(key(1, 1, 0, "new"), 11'100'300);
}

TEST_F(RuneFormulas, NamesAndStatTexts) {
    MSG::MsgRuneDataInfo rune;
    rune.runeType = 2;
    rune.pos = 4;
    rune.rarity = 3;
    // At level 0 the name has no level prefix; at level 3 it starts with "+3".
    EXPECT_EQ(RuneTool::GetRuneName(rune), "Fang Rune 4 · Rare");
    rune.lv = 3;
    EXPECT_EQ(RuneTool::GetRuneName(rune), "+3 Fang Rune 4 · Rare");
    EXPECT_EQ(RuneTool::GetRuneStatsValue(eRuneStatsType::eRST_SpeedPercent, 5.5F), "+5.5%");
    EXPECT_EQ(RuneTool::GetRuneStatsValue(eRuneStatsType::eRST_AttackValue, 40), "+40");
}

TEST_F(RuneFormulas, OutOfRangeArgumentsGiveNeutralValues) {
    const Ref<RunePowerUpConfig> row = RunePowerUpConfigMgr::Instance().GetConfig(1);
    // Stars run from 1 to 6 here. Both neighbours, 0 and 7, give the no-cost value instead of
    // reading outside the row.
    EXPECT_EQ(row->GetStarCost(0), RunePowerUpConfig::kNoCost);
    EXPECT_EQ(row->GetDustNumber(7), RunePowerUpConfig::kNoCost);
    EXPECT_EQ(row->GetStarCost(6), 600);
    EXPECT_EQ(RuneTool::GetRuneReinforceMaxLv(0), 0);
    EXPECT_EQ(RuneTool::GetRuneReinforceMaxLv(5), 15);
    EXPECT_EQ(RuneTool::GetRuneTypeSpriteName(7, 1), "");
    EXPECT_EQ(RuneTool::GetRuneTypeSpriteName(4, 2), "fuwen-tg2");
    // Rarity 0 has no colour and gives a fully transparent one, where rarity 2 gives the parsed
    // green.
    EXPECT_EQ(RuneTool::GetRuneRarityColor(0), (Color{0, 0, 0, 0}));
    EXPECT_EQ(RuneTool::GetRuneRarityColor(2), *Color::FromHex("00d449"));
}

TEST_F(RuneFormulas, ConversionRowsHoldBothEndsOfTheirLevelRange) {
    test::FillTable<RuneConvertConfigMgr>(
        "ID|RuneStar|Rare|Power|ConvertItemID1|Number1|ConvertItemID2|Number2",
        {"1|5|3|0;5|100124|4|0|0", "2|5|3|6;10|100124|9|100168|2"});
    // Level 5 is the upper end of the first row and level 6 the lower end of the second, so both
    // ends belong to a range. The first row's second item is 0 with number 0 and is left out,
    // hence a single number.
    EXPECT_EQ(RuneConvertConfigTool::GetRuneConvertCfg(5, 3, 5)->ItemNumber, List<std::uint32_t>{4});
    const Ref<RuneConvertConfig> next = RuneConvertConfigTool::GetRuneConvertCfg(5, 3, 6);
    EXPECT_EQ(next->ItemId, (List<std::uint32_t>{100124, 100168}));
    // Level 11 lies past the last range, and rarity 2 has no row at all. Both give a null row.
    EXPECT_FALSE(RuneConvertConfigTool::GetRuneConvertCfg(5, 3, 11));
    EXPECT_FALSE(RuneConvertConfigTool::GetRuneConvertCfg(5, 2, 0));
}

TEST_F(RuneFormulas, TableRunesBecomeDisplayRecordsWithTheirSubStats) {
    const Ref<MSG::MsgRuneDataInfo> rune = RuneTool::GetMsgRuneDataByRuneId(1004);
    EXPECT_EQ(rune->runeId, "0");
    EXPECT_EQ(rune->pos, 4);
    EXPECT_EQ(rune->lv, 3);
    // An assertion, because the next line reads the third entry and would run past a shorter list.
    ASSERT_EQ(rune->subStats.Count(), 3);
    EXPECT_EQ(rune->subStats[2]->statsType, 101);
    EXPECT_EQ(RuneTool::GetMsgRuneDataByRuneData(2, 3, 1, 4)->lv, 1);
    EXPECT_FALSE(RuneTool::GetMsgRuneDataByRuneId(1));
    EXPECT_EQ(test::ExpectError("no config key"), 1);
}

// Start-up does not load the capsule table, so the first prize that names a capsule must.
TEST(RuneCapsuleConfigMgr, TheFirstLookupLoadsTheTable) {
    // An empty selection is asked for, so the capsule table has to come from the lookup itself.
    test::LoadSampleTables({});
    const Ref<RuneCapsuleConfig> capsule = RuneCapsuleConfigMgr::Instance().GetConfig(2);
    ASSERT_TRUE(capsule);
    EXPECT_EQ(capsule->RuneStar, 4U);
}

}  // namespace
}  // namespace wm
