/*
 * Takes one sandbox pet through the wear window for its charms: one that it wears already leaves
 * the window closed, and another opens it with its name and the number held.
 */
#include "items/sample_items.h"
#include "pets/growth/degree/degree_item_widgets.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

constexpr std::uint32_t kHeartCharm = 42001;
constexpr std::uint32_t kClawCharm = 42002;

using PetDegreeGallery = test::SandboxWindowTest;

TEST_F(PetDegreeGallery, TheWearWindowShowsTheCharmAndNotOneThePetWearsAlready) {
    test::SyncItems({{kHeartCharm, 2}, {kClawCharm, 1}});
    const auto pet = sandbox::MakePet(server, 4, 12);
    pet->degreeItemId = {kClawCharm};
    PetWearDegreeItemUI& window = PetWearDegreeItemUI::Instance();
    // The refused charm goes first: once a charm has opened the window, IsVisible could be true
    // from that earlier call.
    window.ShowUI(pet, kClawCharm);
    Settle();
    EXPECT_FALSE(window.IsVisible()) << "worn already";

    window.ShowUI(pet, kHeartCharm);
    Settle();
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(TextOf("PetWearDegreeItemUI/ItemNameLabel"), "Heart Charm");
    EXPECT_EQ(TextOf("PetWearDegreeItemUI/ItemNumLabel/Label"), "2");
    ShotAtEveryShape("pet_wear_degree_item");
}

}  // namespace
}  // namespace wm
