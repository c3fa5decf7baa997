#include "engine/base/format.h"
#include "pets/species/pet_info_ui.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kCindlamb = 1;

/// The children of a tab's list that show a skill, in the grid's order.
class SpeciesInfo : public test::WindowTest {
protected:
    List<std::string> Rows(std::string_view tab) const {
        List<std::string> names;
        for (const Handle<Node>& row : Find(Format("RightContainer/{0}/ScrollView/Grid", tab))->Children()) {
            if (row->ActiveSelf()) {
                names.push_back(row->Name());
            }
        }
        names.Sort([](const std::string& lhs, const std::string& rhs) { return lhs < rhs; });
        return names;
    }

    PetInfoUI& window = PetInfoUI::Instance();
};

TEST_F(SpeciesInfo, ListsTheSkillsOfASpeciesByLevelAndByMachine) {
    window.ShowUI(kCindlamb, ePetType::ePT_Normal);
    Settle();
    RunFor(0.4F);
    ASSERT_TRUE(window.IsVisible());
    EXPECT_TRUE(IsShown("LeftContainer/PetBaseInfoContainer"));
    EXPECT_EQ(TextOf("PetBaseInfoContainer/TopContainer/NameLabel"), "Cindlamb");
    EXPECT_FALSE(IsShown("TabContainer/InfoButton")) << "the species tab is not built";
    EXPECT_TRUE(IsShown("RightContainer/PetSkillContainer"));
    EXPECT_EQ(Rows("PetSkillContainer"), (List<std::string>{"001", "001", "006", "010", "015", "024"}))
        << "the first skills at level 1, the rest at their levels";
    ShotAtEveryShape("species_skills");

    Tap(Find("PetSkillContainer/ScrollView/Grid")->Children().front()->Find("InfoButton"));
    EXPECT_TRUE(IsShown("PetSkillContainer/ScrollView/PetSkillMoreInfoContainer"));
    Tap("PetSkillMoreInfoContainer/BlurButton");

    Tap("TabContainer/StudyButton");
    EXPECT_TRUE(IsShown("RightContainer/StudyContainer"));
    EXPECT_FALSE(IsShown("RightContainer/PetSkillContainer"));
    ShotAtEveryShape("species_machines");
    Tap("TabContainer/EggButton");
    EXPECT_FALSE(Rows("EggContainer").empty());
    ShotAtEveryShape("species_hatching");
}

TEST_F(SpeciesInfo, ClosingBeforeTheModelIsShownCancelsIt) {
    window.ShowUI(kCindlamb, ePetType::ePT_Shiny);
    window.SetVisible(false);
    Settle();
    RunFor(0.5F);
    EXPECT_FALSE(Find("LeftContainer/PetBaseInfoContainer")->ActiveSelf());
}

}  // namespace
}  // namespace wm
