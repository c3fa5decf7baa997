/*
 * Checks the window that shows the pets of a player from a list handed to it, with no server
 * involved. MakePet builds pets with every part that the pages read, ShowUI takes the list and the
 * index of the pet to select, and the tests then tap cells and tabs and compare the selection and
 * texts. The window is a singleton that keeps its cells between openings, so a test also shows a
 * second, shorter list.
 */
#include "pets/info/player_pet_info_ui.h"

#include "engine/gui/panel.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_info.pb.h"
#include "protocol/pets/train.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using PetList = PlayerPetInfoUI::PetList;

constexpr std::uint32_t kCindlamb = 4;
constexpr std::uint32_t kPebbit = 13;
// Scrappy raises Attack and lowers Defense.
constexpr std::uint32_t kScrappy = 2;
constexpr std::uint32_t kFirstIntimacyMax = 100;
constexpr std::uint32_t kSkills[] = {1010, 1015};

// Values that belong to a stat come in sixes, one entry for each stat and in the same order in all
// the lists. The caller picks a distinct id for each pet of a list.
Ref<MSG::MsgPetInfo> MakePet(std::uint32_t species, std::uint64_t id) {
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    pet->petObjId = id;
    pet->petCfgId = species;
    pet->level = 12;
    pet->star = 1;
    pet->intimacyLv = 1;
    pet->abilityType = 1;
    pet->charactersticType = kScrappy;
    pet->individualValue = {31, 20, 10, 5, 0, 31};
    pet->effortValue = {0, 0, 0, 0, 0, 0};
    pet->intimacyAttrValue = {kFirstIntimacyMax, 40, 0, 0, 0, 0};
    for (int stat = 0; stat < 6; ++stat) {
        pet->petTrainInfo.push_back(MakeRef<MSG::MsgPetTrainInfo>());
    }
    pet->petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    pet->petTrainDegreeInfo->degree = 1;
    for (const std::uint32_t skillId : kSkills) {
        const auto skill = MakeRef<MSG::MsgPetSkillInfo>();
        // The index is taken from the count before the skill is added, so the two skills get 1 and
        // 2.
        skill->skillIndex = static_cast<std::uint32_t>(pet->skillInfo.Count()) + 1;
        skill->skillId = skillId;
        pet->skillInfo.push_back(skill);
    }
    return pet;
}

class PlayerPetInfoGallery : public test::WindowTest {
protected:
    PlayerPetInfoUI& window = PlayerPetInfoUI::Instance();
};

// Only a list of pets opens it; a bare open logs nothing and leaves it closed.
TEST_F(PlayerPetInfoGallery, OpenedWithoutPetsItClosesAgain) {
    window.SetVisible(true);
    Settle();
    EXPECT_FALSE(window.IsVisible());
}

TEST_F(PlayerPetInfoGallery, ThePetsOfAPlayerWithTheirBasicsAndGrowth) {
    const auto pets = MakeRef<PetList>(PetList{MakePet(kCindlamb, 1), MakePet(kPebbit, 2)});
    // Slots 1 and 4 leave a gap on purpose: the page fills its buttons in list order, so the rune
    // of slot 4 appears on button 2 and button 3 stays hidden.
    for (const std::uint32_t slot : {1U, 4U}) {
        const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
        rune->runeType = 2;
        rune->pos = slot;
        rune->star = 3;
        rune->rarity = slot;
        rune->lv = 3 * slot;
        rune->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
        rune->mainStats->statsType = 2;
        rune->mainStats->statsValue = 12;
        (*pets)[0]->runeData.push_back(rune);
    }
    // The index counts from 0, so 1 selects the second pet, the Pebbit.
    window.ShowUI(pets, 1);
    Settle();
    EXPECT_EQ(window.GetSelectedPet(), (*pets)[1]);
    EXPECT_TRUE(Shows("Scrappy"));
    EXPECT_TRUE(Shows("Headlong"));
    ShotAtEveryShape("player_pets");
    const auto list = [this] { return Find("PlayerPetInfoUI/LeftContainer/PetContainer/ScrollView"); };
    // The list is pushed away from its place by hand, so that the positions checked after the
    // second ShowUI can only come from the window's own reset. They are read at once, without a
    // Settle.
    list()->SetLocalPosition({100, -35, 0});
    window.ShowUI(pets, 1);
    EXPECT_NEAR(list()->LocalPosition().x, 219, 0.5F) << "a new list starts at the list's resting place";
    EXPECT_NEAR(list()->LocalPosition().y, -35, 0.5F);
    EXPECT_NEAR(list()->Get<Panel>()->ClipOffset().y, 14, 0.5F);

    // Cells are named by their index from 0 in six digits, so "000000" is the first pet and
    // "000001" the second.
    Tap("PlayerPetInfoUI/ScrollView/Grid/000000");
    Settle();
    EXPECT_EQ(window.GetSelectedPet(), (*pets)[0]);
    Tap("PlayerPetInfoUI/TabContainer/TabButton2");
    Settle();
    EXPECT_TRUE(Shows("100(MAX)")) << "at the first intimacy level's maximum";
    EXPECT_TRUE(Shows("40"));
    EXPECT_TRUE(IsShown("RunesContainer/RuneButton2/RuneSprite")) << "the second rune, whatever its slot";
    EXPECT_FALSE(IsShown("RunesContainer/RuneButton3"));
    ShotAtEveryShape("player_pets_growth");
}

TEST_F(PlayerPetInfoGallery, AShorterListHidesTheRestAndAnEggShowsItsPageWithoutNumbers) {
    window.ShowUI(MakeRef<PetList>(PetList{MakePet(kCindlamb, 1), MakePet(kPebbit, 2)}), 0);
    Settle();
    window.SetVisible(false);
    Settle();
    // The egg is built with the same numbers as a hatched pet, so the empty label below comes from
    // isEgg and not from missing data.
    const auto egg = MakePet(kPebbit, 3);
    egg->isEgg = true;
    window.ShowUI(MakeRef<PetList>(PetList{egg}), 0);
    Settle();
    EXPECT_FALSE(IsShown("PlayerPetInfoUI/ScrollView/Grid/000001"));
    EXPECT_TRUE(IsShown("RightContainer/PetInfoContainer")) << "the basic tab stays";
    EXPECT_EQ(TextOf("PetInfoContainer/InformationContainer/AttrContainer/AttrLabel1/ValueLabel"), "")
        << "an egg's stats are emptied";
    window.ShowUI(MakeRef<PetList>(), 0);
    EXPECT_EQ(window.GetSelectedPet(), egg) << "an empty list changes nothing";
}

}  // namespace
}  // namespace wm
