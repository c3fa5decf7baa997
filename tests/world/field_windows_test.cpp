/*
 * Exercises three windows of the field: the slots for honey and flutes, the cells for nearby pets
 * and the grass hint. The windows are singletons, so a test loads or shows one first and then
 * works on the shared instance, whose state and saved settings can outlast the test. Items reach
 * the bag through SyncItems, and Item looks up the config that a slot judges. The gallery test at
 * the end takes pictures and asserts nothing itself.
 */
#include "config/item_config.h"
#include "core/local_save.h"
#include "core/local_save_def.h"
#include "items/sample_items.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "world/field/field_pets/nearby_pet_ui.h"
#include "world/field/grass_hint/grass_hint_ui.h"
#include "world/field/perfect_catch/perfect_catch_pet_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kHoney = 170301;
constexpr std::uint32_t kGlimmerFlute = 170311;
constexpr std::uint32_t kTemperFlute = 170312;
constexpr std::uint32_t kVigourFlute = 170313;

using FieldWindows = test::WindowTest;
using FieldWindowsGallery = test::WindowTest;

Ref<ItemConfig> Item(std::uint32_t id) {
    return ItemConfigMgr::Instance().GetConfig(id);
}

// Each flute is tried in every flute slot, so a slot that accepts too much fails as well as one
// that refuses its own. An empty choice is refused by the honey slot.
TEST_F(FieldWindows, EachFluteFitsOnlyItsSlot) {
    PerfectCatchPetUI& window = PerfectCatchPetUI::Instance();
    window.CheckLoadResource();
    const struct {
        std::uint32_t item;
        int slot;
    } cases[] = {{kGlimmerFlute, 0}, {kTemperFlute, 1}, {kVigourFlute, 2}};
    for (const auto& fit : cases) {
        for (int slot = 0; slot < PerfectCatchPetUI::kFlutes; ++slot) {
            EXPECT_EQ(window.GetFluteSlot(slot)->IsExpectantItem(Item(fit.item)), slot == fit.slot)
                << fit.item << " in flute " << slot + 1;
        }
        EXPECT_FALSE(window.GetHoneySlot()->IsExpectantItem(Item(fit.item)));
    }
    EXPECT_TRUE(window.GetHoneySlot()->IsExpectantItem(Item(kHoney)));
    EXPECT_FALSE(window.GetHoneySlot()->IsExpectantItem(nullptr));
}

// The bag is filled before the window opens. Once honey lies in the slot the dot goes, although
// the bag is not synced again: a filled slot asks for nothing.
TEST_F(FieldWindows, TheRedDotShowsWhileTheBagHasAFittingItem) {
    test::SyncItems({{kHoney, 2}});
    Show<PerfectCatchPetUI>();
    PerfectCatchPetUI& window = PerfectCatchPetUI::Instance();
    EXPECT_TRUE(window.GetHoneySlot()->IsRedDotShown());
    EXPECT_FALSE(window.GetFluteSlot(0)->IsRedDotShown());
    window.GetHoneySlot()->SetItem(Item(kHoney));
    EXPECT_FALSE(window.GetHoneySlot()->IsRedDotShown());
    EXPECT_TRUE(window.GetHoneySlot()->HasItem());
}

// Counts outside 1 to 3 show nothing instead of being clamped, so 4 gives 0 and not 3. An unknown
// species hides the footprints even when the count is good, and logs the error expected at the
// end.
TEST_F(FieldWindows, ANearbyCellShowsOneToThreeFootprintsOfAKnownSpecies) {
    NearbyPetUI::Instance().CheckLoadResource();
    // Cells are numbered from 1, unlike the flute slots.
    const Ref<NearbyPetItem>& cell = NearbyPetUI::Instance().GetItem(2);
    const struct {
        int footprints;
        std::uint32_t species;
        int shown;
    } cases[] = {{2, 7, 2}, {3, 7, 3}, {0, 7, 0}, {4, 7, 0}, {2, 99999, 0}};
    for (const auto& one : cases) {
        cell->Refreah(one.footprints, one.species);
        EXPECT_EQ(cell->ShownFootprints(), one.shown) << one.footprints << " of " << one.species;
    }
    test::ExpectError("no config key 99999");
}

// Entry 0 of the rods is the chosen one; a saved kind the window never writes counts as the old rod.
TEST_F(FieldWindows, TheGrassHintStartsWithTheSavedRodFirst) {
    const struct {
        // The saved rod changes places with the first one: 3 turns 1, 2, 3 into 3, 2, 1, where
        // moving it to the front would give 3, 1, 2.
        int saved;
        std::array<int, 3> rods;
    } cases[] = {{3, {3, 2, 1}}, {2, {2, 1, 3}}, {7, {1, 2, 3}}, {-1, {1, 2, 3}}};
    for (const auto& rod : cases) {
        LocalSave::SetInt(LocalSaveDef::GRASSHINT_SELECT_ROD, rod.saved);
        // The instance outlives the loop, so it is released to make the next load read the newly
        // saved rod.
        GrassHintUI::Instance().Release();
        GrassHintUI::Instance().CheckLoadResource();
        EXPECT_EQ(GrassHintUI::Instance().GetRodIds(), rod.rods) << rod.saved;
        EXPECT_EQ(GrassHintUI::Instance().GetChosenRod(), rod.rods[0]);
    }
}

// The switch is read once and again only after a saved value changed.
TEST_F(FieldWindows, TheGrassHintGoesWhenThePlayerSwitchesItOff) {
    Show<GrassHintUI>();
    GrassHintUI::Instance().SetMainUIVisible(true);
    EXPECT_TRUE(GrassHintUI::Instance().IsVisible());
    LocalSave::SetBool(LocalSaveDef::GRASSHINT_UI_TOGGLE, false);
    // Asking for the window again does not override the player's switch.
    GrassHintUI::Instance().SetMainUIVisible(true);
    EXPECT_FALSE(GrassHintUI::Instance().IsVisible());
    // Removes the saved choice, so that later tests find the hint switched on by default.
    LocalSave::DeleteKey(LocalSaveDef::GRASSHINT_UI_TOGGLE);
}

TEST_F(FieldWindowsGallery, Windows) {
    test::SyncItems({{kHoney, 2}, {kGlimmerFlute, 1}, {kVigourFlute, 1}});
    Show<PerfectCatchPetUI>();
    PerfectCatchPetUI::Instance().GetHoneySlot()->SetItem(Item(kHoney));
    PerfectCatchPetUI::Instance().GetFluteSlot(2)->SetItem(Item(kVigourFlute));
    Settle();
    ShotAtEveryShape("perfect_catch");
    // Hidden so that it does not appear in the pictures of the next window.
    PerfectCatchPetUI::Instance().SetVisible(false);

    Show<NearbyPetUI>();
    for (int index = 1; index <= NearbyPetUI::kCells; ++index) {
        // The index doubles as the footprint count, so cell 1 shows one and cell 2 shows two.
        NearbyPetUI::Instance().GetItem(index)->Refreah(index, 7);
    }
    ShotAtEveryShape("nearby_pets");
}

}  // namespace
}  // namespace wm
