/*
 * Takes the player through the species dex in one sitting: opening it on the selected pet,
 * choosing a cell, reading the species' details, filtering by generation and region, searching by
 * name and looking up habitats. The steps share one open window, so each starts from the selection
 * and filters that the last one left, and both filters are put back to their first entry before
 * the search.
 */
#include "engine/gui/label.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/tables/pet_config.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

// Asks the window for its selection instead of reading a label. The window must already show a
// species, since the config is used without a null check.
int ShownSpecies() {
    return PetDexInfoUI::Instance().GetShownPetConfig()->ID;
}

TEST_F(Journey, Dex) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 3");
    Gm("openfunc 11");
    Gm("addpet 7 8");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetDexButton");
    Settle();
    Tap("PetNewUI/PetDexButton");
    WaitFor("PetDexInfoUI/LeftContainer/PetInfoContainer/PetNameLabel");
    Settle();
    EXPECT_EQ(ShownSpecies(), 4) << "the selected pet's species";
    EXPECT_EQ(TextOf("PetInfoContainer/PetNameLabel"), "Cindlamb");
    Shot("dex_opened");

    // Cells are not named after species IDs: cell 005 holds species 7, the one that the addpet
    // command above brought.
    Tap("RightContainer/ScrollView/Grid/005/PetDexButton");
    Settle();
    EXPECT_EQ(ShownSpecies(), 7);
    EXPECT_EQ(TextOf("PetInfoContainer/PetNameLabel"), "Brookle") << "caught just now";
    Shot("dex_brookle");

    Tap("ButtonContainer/PetInfoButton");
    WaitFor("PetInfoUI/RightContainer/PetInfoContainer/TotalContainer/NumLabel");
    Settle();
    EXPECT_EQ(TextOf("PetInfoContainer/TotalContainer/NumLabel"), "320") << "the species tab opens first";
    EXPECT_EQ(TextOf("PetInfoContainer/AbilityContainer/EggContainer/Button/Label"), "Brook.");
    Shot("dex_species_info");
    Tap("PetInfoUI/BackContainer/CloseButton");
    Settle();

    Tap("SearchContainer/AgeTitleLabel/SortButton");
    Settle();
    Shot("dex_generations");
    Tap("SearchContainer/AgeTitleLabel/Container/SortButton3");
    Settle();
    EXPECT_EQ(TextOf("SearchContainer/AgeTitleLabel/SortButton/SortLabel"), "Second");
    EXPECT_EQ(TextOf("SearchContainer/NumLabel"), "0/6");
    EXPECT_EQ(ShownSpecies(), 19) << "the generation's first species";
    Shot("dex_second_generation");
    Tap("SearchContainer/AgeTitleLabel/SortButton");
    Tap("SearchContainer/AgeTitleLabel/Container/SortButton1");
    Settle();
    EXPECT_EQ(TextOf("SearchContainer/AgeTitleLabel/SortButton/SortLabel"), "All");
    // With the filter back on All the count covers the whole dex: species 4 and the added 7 make 2
    // of 24.
    EXPECT_EQ(TextOf("SearchContainer/NumLabel"), "2/24");

    // A long area name on the menu's button stops short of its arrow.
    Tap("SearchContainer/RegionTitleLabel/SortButton");
    Tap("SearchContainer/RegionTitleLabel/Container/SortButton2");
    Settle();
    EXPECT_EQ(TextOf("SearchContainer/RegionTitleLabel/SortButton/SortLabel"), "Willowbrook");
    const Rect name = Get<Label>("SearchContainer/RegionTitleLabel/SortButton/SortLabel")->WorldRect();
    EXPECT_LT(name.max.x,
              Get<Widget>("SearchContainer/RegionTitleLabel/SortButton/Sprite")->WorldRect().min.x);
    Shot("dex_region");
    Tap("SearchContainer/RegionTitleLabel/SortButton");
    Tap("SearchContainer/RegionTitleLabel/Container/SortButton1");
    Settle();

    // The same button does two jobs: the first tap opens the name field, and the tap after typing
    // runs the search.
    Tap("SearchContainer/SearchButton");
    Type("SearchContainer/SearchButton/NameInput", "Glimmer");
    Tap("SearchContainer/SearchButton");
    WaitForText("No species is called Glimmer.");
    Shot("dex_search_unknown");
    // A failed search leaves the field open, so the next name is typed straight away. A successful
    // one closes it, which is why the search for Cindlamb taps the button first.
    Type("SearchContainer/SearchButton/NameInput", "Glimmel");
    Tap("SearchContainer/SearchButton");
    Settle();
    EXPECT_EQ(ShownSpecies(), 16);
    Shot("dex_search_found");

    Tap("SearchContainer/SearchButton");
    Type("SearchContainer/SearchButton/NameInput", "Cindlamb");
    Tap("SearchContainer/SearchButton");
    Settle();
    // ASSERT ends the test here if the button is hidden, as the tap and the map that follow depend
    // on it.
    ASSERT_TRUE(IsShown("ButtonContainer/AreaButton"));
    Tap("ButtonContainer/AreaButton");
    WaitFor("WorldMapUI");
    Settle();
    Shot("dex_habitats");
}

}  // namespace
}  // namespace wm
