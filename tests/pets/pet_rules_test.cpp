/*
 * Puts questions straight to the pet rules, without opening a pet window: names, effort, degrees,
 * washing, training, evolving and skills. The tests fill in the fixture's bare pet, deliver the
 * bag or purse as server messages where a rule needs them, and compare the rule's answer. Many
 * expected values rest on rows of the loaded config tables, so an edit to those rows can change a
 * result here. The last test draws a sheet of badges to show that the picture names resolve to
 * atlas sprites.
 */
#include <gmock/gmock.h>

#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "engine/scene/node.h"
#include "items/currency/currency_type.h"
#include "items/sample_items.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/rules/pet_logic_tool.h"
#include "pets/rules/pet_skill_tool.h"
#include "pets/rules/skill_tool.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/currency.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/common_ui_tool.h"

namespace wm {

namespace {

using testing::ElementsAre;

class PetRules : public test::WindowTest {
protected:
    // Species 4 is Cindlamb; the fields a test leaves alone keep their message defaults.
    PetRules() { pet->petCfgId = 4; }

    // Returns the skill ids in the order of the list's slots, so a test can see which slot a new
    // skill took over.
    static std::vector<int> SkillsAt(std::uint32_t level) {
        std::vector<int> ids;
        for (const auto& [slot, skill] : SkillTool::GetPetCreateSkillList(4, level)) {
            ids.push_back(skill->ID);
        }
        return ids;
    }

    Ref<MSG::MsgPetInfo> pet = MakeRef<MSG::MsgPetInfo>();
};

TEST_F(PetRules, ANameTakesItsDegreesColourButNoMarkupFromThePlayer) {
    pet->degree = 5;
    EXPECT_EQ(PetTool::GetPetName(pet), "[33B5FFFF]Cindlamb +2[-]");
    // The colour tag is dropped, while the url tag without its closing bracket stays as plain
    // text. The format used below supplies that missing bracket right after the name, which would
    // complete a link if the player's text were still live markup.
    pet->petName = "[FF0000]Bo[url=x";
    EXPECT_EQ(Markup::Strip(PetTool::GetPetName(pet)), "Bo[url=x +2");
    const StyledText decorated = Markup::Parse(PetTool::GetPetName(pet, "{0}]"));
    EXPECT_TRUE(decorated.links.empty());
    EXPECT_FALSE(decorated.characters.front().color);
}

TEST_F(PetRules, AnEggsEmptyListsUpsetNothing) {
    pet->isEgg = true;
    // The 125 seconds shown and these 475 add up to 600, so the field counts time already spent
    // hatching; read as time left, it would show 00:07:55.
    pet->hatchPetEggSeconds = 475;
    EXPECT_EQ(PetMath::GetPetFightPower(pet), 0);
    EXPECT_FALSE(PetLogicTool::IsPetHaveRedPoint(pet));
    EXPECT_EQ(PetTool::GetHatchTimeString(pet), "00:02:05");
}

TEST_F(PetRules, EffortNeedsAPoolAndRoom) {
    // The pool is kept per stat. The first stat is full at 252, so its 5 points have nowhere to go
    // until another stat has a point waiting.
    pet->effortValue = {252, 0, 0, 0, 0, 0};
    pet->poolEffortValue = {5, 0, 0, 0, 0, 0};
    EXPECT_FALSE(PetLogicTool::IsCanAddEffortValue(pet));
    pet->poolEffortValue[5] = 1;
    EXPECT_TRUE(PetLogicTool::IsCanAddEffortValue(pet));
    // The total is capped as well: 252 + 252 + 6 = 510 leaves no room, although the last stat is
    // at 0 and has a point in its pool.
    pet->effortValue = {252, 252, 6, 0, 0, 0};
    EXPECT_FALSE(PetLogicTool::IsCanAddEffortValue(pet));
}

TEST_F(PetRules, ADegreeNeedsEveryItemWornAndTheGold) {
    pet->level = 5;
    pet->star = 1;
    // Five of the six items are worn. The missing 42006 is not in the bag either, so there is
    // nothing to announce yet.
    pet->degreeItemId = {42001, 42002, 42003, 42004, 42005};
    EXPECT_FALSE(PetLogicTool::IsPetHaveRedPoint(pet));

    MSG::MsgItemSync bag;
    bag.itemInfo = {MakeRef<MSG::MsgItemInfo>()};
    bag.itemInfo[0]->itemId = 42010;
    // Three of 42010 are enough to compose the missing item. That raises the red point, but the
    // check called with false still says no, because the finished item itself is not held.
    bag.itemInfo[0]->overlap = 3;
    Receive(MSG_ITEM_SYNC, bag);
    EXPECT_TRUE(PetLogicTool::IsPetHaveRedPoint(pet)) << "the last item can be composed";
    EXPECT_FALSE(PetDegreeTool::IsCanWearDegreeItem(pet, false));

    pet->degreeItemId.push_back(42006);
    MSG::MsgCurrencyNumberSync purse;
    purse.currencyNumber = {MakeRef<MSG::MsgCurrencyNumber>()};
    purse.currencyNumber[0]->type = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
    // The price is 500 gold, so the two amounts sit on either side of it.
    for (const int gold : {499, 500}) {
        purse.currencyNumber[0]->number = gold;
        Receive(MSG_CURRENCY_NUMBER_SYNC, purse);
        EXPECT_EQ(PetDegreeTool::IsPetCanUpDegree(pet), gold == 500);
    }
}

// The wash price's place is the count of locks, or the last one past its list's end; the lock price is the
// one before that place, and the first place asks for none.
TEST_F(PetRules, AWashPaysTheLockCostBeforeItsWashPrice) {
    constexpr char kColumns[] =
        "IntimacyLv|MinValue|MaxValue|ConvertCostDiamond|CostGold|TotalWeight|NeedItem|ItemNumber|"
        "LockCostItem|"
        "LockItemNumber";
    test::OpenFunctions({eFunctionTokenType::eFTT_Intimacy});
    test::SyncBalances({{eCurrencyType::eCT_Gold, 1000}});
    // 42030 and 100001 are held and 42031 is not, so a row that charges 42031 at the chosen place
    // must fail. The 1000 gold covers the CostGold of 100 in these rows, which leaves the items to
    // decide.
    test::SyncItems({{42030, 5}, {100001, 1}});
    pet->intimacyLv = 1;
    struct Case {
        const char* row;
        List<bool> locks;
        bool canWash;
    };
    // With three locks and two wash prices the place is 1, the last of the list: the wash takes
    // NeedItem[1] and the lock LockCostItem[0]. The first row passes because 100001 comes first
    // among its lock items, the second fails because 42031 does.
    const Case cases[] = {
        // Three locks and two wash prices: the second wash price and the first lock price.
        {"1|0|100|10|100|0.05|42030;42030|1;1|100001;42031;42031|1;1;1", {true, true, true}, true},
        {"1|0|100|10|100|0.05|42030;42030|1;1|42031;100001|1;1", {true, true, true}, false},
        {"1|0|100|10|100|0.05|42030;42030|1;1|42031;100001|1;1", {true}, false},
        // One wash price is the first place, whatever is locked.
        {"1|0|100|10|100|0.05|42030|1|42031|1", {true}, true},
        {"1|0|100|10|100|0.05|42031|1|100001|1", {}, false},
    };
    for (const Case& test : cases) {
        test::FillTable<PetIntimacyConfigMgr>(kColumns, {test.row});
        pet->intimacyAttrLock = test.locks;
        EXPECT_EQ(PetLogicTool::IsCanWashIntimacy(pet), test.canWash)
            << test.row << " with " << test.locks.Count();
    }
}

// Cindlamb's training items are 42021 to 42025. Stage 1.0 ends at level 5 and its break costs 1000 gold from
// star 1; stage 2.1 is the last.
TEST_F(PetRules, TrainingNeedsAnItemAndThenRoomOrABreak) {
    test::OpenFunctions({eFunctionTokenType::eFTT_Train});
    test::SyncBalances({{eCurrencyType::eCT_Gold, 1000}});
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    struct Case {
        const char* what;
        std::uint32_t degree;
        std::uint32_t subDegree;
        List<std::uint32_t> levels;
        std::uint32_t star;
        bool hasItem;
        bool canTrain;
    };
    // The star matters only once the stats are at the cap: the first case passes with star 0
    // because one stat is at 4 of 5. An empty stat list counts as all at the cap, so it goes on to
    // the break. In the last stage there is no further break, so 30 stars do not help.
    const Case cases[] = {
        {"a stat below the cap", 1, 0, {5, 5, 5, 5, 5, 4}, 0, true, true},
        {"no training item", 1, 0, {5, 5, 5, 5, 5, 4}, 1, false, false},
        {"every stat at the cap, the break paid", 1, 0, {5, 5, 5, 5, 5, 5}, 1, true, true},
        {"every stat at the cap, the star short", 1, 0, {5, 5, 5, 5, 5, 5}, 0, true, false},
        {"no stats to train, the break paid", 1, 0, {}, 1, true, true},
        {"every stat at the cap of the last stage", 2, 1, {20, 20, 20, 20, 20, 20}, 30, true, false},
    };
    for (const Case& test : cases) {
        test::SyncItems({{42021, test.hasItem ? 1U : 0U}});
        pet->petTrainDegreeInfo->degree = test.degree;
        pet->petTrainDegreeInfo->subDegree = test.subDegree;
        // The pet is shared by the cases, so the stats of the previous one must go before new ones
        // are added.
        pet->petTrainInfo.clear();
        for (const std::uint32_t level : test.levels) {
            pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
            pet->petTrainInfo.back()->level = level;
        }
        pet->star = test.star;
        EXPECT_EQ(PetLogicTool::IsCanTrain(pet), test.canTrain) << test.what;
    }
}

TEST_F(PetRules, EvolvingNeedsTheLevelAndAWellFormedHour) {
    const Ref<PetEvolutionConfig> target = PetEvolutionConfigMgr::Instance().GetConfig(5);
    pet->level = 15;
    EXPECT_FALSE(PetLogicTool::IsCanEvolved(pet, target, true));
    pet->level = 16;
    // "-1" sets no hours and "0-24" covers the whole day, so the result does not hang on the clock
    // when the test runs. The others are refused: an empty span, three parts instead of two, and a
    // start that is no number.
    for (const auto& [hours, allowed] :
         {std::pair("-1", true), {"0-24", true}, {"5-5", false}, {"0-24-1", false}, {"a-9", false}}) {
        target->DayTime = hours;
        EXPECT_EQ(PetLogicTool::IsCanEvolved(pet, target, false), allowed) << hours;
    }
}

TEST_F(PetRules, NewSkillsReplaceTheOldestButNeverTheOnlyAttack) {
    EXPECT_THAT(SkillsAt(15), ElementsAre(1012, 1015, 1014, 1016));
    EXPECT_THAT(SkillsAt(101), ElementsAre());
    // This is the row the manager itself holds. SkillsAt passes just the species number, so the
    // new starting skills reach the rule through the table.
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(4);
    species->InitSkill = {1010, 1013, 1024, 1032};
    // The new skill 1014 takes the second slot from 1013, not the first from 1010: the oldest
    // skill is passed over when it is the only attack.
    EXPECT_THAT(SkillsAt(6), ElementsAre(1010, 1014, 1024, 1032));
    species->InitSkill = {0};
    EXPECT_THAT(SkillsAt(1), ElementsAre(1039));
}

TEST_F(PetRules, TableSearches) {
    // The cap that follows stage 1.1 is 15; stage 2.1 has no stage after it, and the search
    // answers 0.
    EXPECT_EQ(PetTrainConfigTool::GetNextMaxLevel(1, 1), 15);
    EXPECT_EQ(PetTrainConfigTool::GetNextMaxLevel(2, 1), 0);
    EXPECT_TRUE(PetSkillTool::CheckIsPetCanLearnSkill(5, 1017));
    EXPECT_FALSE(PetSkillTool::CheckIsPetCanLearnSkill(5, 1018));
    EXPECT_EQ(PetTool::GetPetSkillEffect(1015, 1), ePetSkillEffect::ePSE_GoodEffect);
    EXPECT_EQ(PetTool::GetPetSkillEffect(1015, 7), ePetSkillEffect::ePSE_EffectNoGood);
}

TEST_F(PetRules, EverySpeciesHasAModelWithAnchors) {
    for (const auto& [id, species] : PetConfigMgr::Instance().config) {
        // The parity of the id switches the last argument, so both of its values are tried across
        // the table.
        const Handle<Node> model = PetTool::CreatePetObjectSkin(id, ePetSexType::ePST_Male, id % 2 == 0);
        EXPECT_EQ(PetTool::GetPetEffectPosGO(model, eSkillEffectPos::eSEP_Hit)->Name(), "Hit");
    }
}

// The skill lists and the evolution page look up every pet's chain, and a species without one is logged.
TEST_F(PetRules, EverySpeciesHasAPlaceInAnEvolutionChain) {
    for (const auto& [id, species] : PetConfigMgr::Instance().config) {
        EXPECT_TRUE(PetEvolutionConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(id), false)) << id;
    }
}

using PetBadgesGallery = test::WindowTest;

TEST_F(PetBadgesGallery, EveryPictureThatTheToolsName) {
    const Handle<Node> sheet = Root();
    float y = 540;
    // Draws one row of badges and checks each as it goes. A row lies 104 below the one before, and
    // its badges divide the width of 1920 evenly: three of them stand at -480, 0 and 480. The
    // number passed to fill starts at 1, so fills that index a list subtract one.
    const auto row = [&](int count, float side, const std::function<void(Handle<Sprite>, int)>& fill) {
        y -= 104;
        for (int number = 1; number <= count; ++number) {
            const Handle<Node> node = Node::Create("Badge", sheet);
            node->SetLocalPosition(
                {-960 + 1920 * static_cast<float>(number) / static_cast<float>(count + 1), y, 0});
            const Handle<Sprite> sprite = node->Add<Sprite>();
            sprite->SetSize(Vec2(side));
            fill(sprite, number);
            EXPECT_TRUE(sprite->GetAtlasSprite()) << sprite->SpriteName();
        }
    };
    const List<int> currencies = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14};
    const List<int> species = PetConfigMgr::Instance().config.Keys();
    row(12, 88,
        [&](auto sprite, int n) { CommonUITool::SetCurrencyType(sprite, eCurrencyType(currencies[n - 1])); });
    row(12, 100, [&](auto sprite, int n) { CommonUITool::SetPetSprite(sprite, species[n - 1]); });
    row(18, 80, PetTool::SetAttrSprite);
    // Integer division spreads 14 badges over the star counts from 1 (7 / 3 - 1) to 31 (98 / 3 -
    // 1).
    row(14, 80, [](auto sprite, int n) { PetTool::SetPetStarSprite(sprite, n * 7 / 3 - 1); });
    row(12, 80, [](auto sprite, int n) {
        // Neighbours share a rank and differ in the flag: 1 and 2 give rank 1, 11 and 12 give rank
        // 6.
        PetTool::SetPetRankSprite(sprite, (n + 1) / 2, n % 2 == 0);
        sprite->SetNaturalSize();
    });
    row(14, 96,
        [](auto sprite, int n) { PetDegreeTool::SetDressQualitySprite(sprite, (n - 1) / 2, n % 2 == 0); });
    row(6, 88, [](auto sprite, int n) { CommonUITool::SetItemSprite(sprite, 42000 + n); });
    row(3, 80,
        [](auto sprite, int n) { CommonUITool::SetPetSkillCategorySprite(sprite, eSkillDamageClass(n)); });
    row(2, 80, [](auto sprite, int n) { CommonUITool::SetPetSexSprite(sprite, ePetSexType(n)); });
    Shot("pet_badges");
}

}  // namespace

}  // namespace wm
