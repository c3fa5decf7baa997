/*
 * Draws a new nature for the first team pet twice, keeping the first result and refusing the
 * second. Each draw costs one Pebbit, so two are added beforehand and the count is followed from 2
 * to 1 to 0. A draw runs in a fixed order: choose the pet to give up, wash, wait for the spin to
 * end, then replace or cancel.
 */
#include "engine/gui/controls/button.h"
#include "pets/info/pet_new_ui.h"
#include "pets/nature/pet_new_character_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kPebbit = 13;

// Reads the nature from PetMgr at the moment of the call, so the values kept in the journey are
// snapshots to compare with later ones.
std::uint32_t Nature() {
    return PetMgr::Instance().GetTeamPetInfo(1)->charactersticType;
}

TEST_F(Journey, PetNature) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 4");
    Gm("addpet 13 8");
    Gm("addpet 13 9");
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/PetContainer/PetInfoContainer/ChangeBtnContainer/CharactersticButton");
    Settle();
    const std::uint32_t before = Nature();
    Tap("ChangeBtnContainer/CharactersticButton");
    WaitFor("PetNewCharacterUI/CenterContainer/WashButton");
    Settle();
    Shot("nature_open");

    // The price is gold and a pet of the rank that the Cindlamb's rank asks for: a Pebbit.
    const auto waitForChoice = [this](std::string_view button) {
        // Being present is not enough: the button can be found while the highlight still spins,
        // and a tap would then come too early. The second wait holds until it takes input.
        WaitFor(std::string(button));
        WaitUntil("the spin ends", [&] { return Get<Button>(std::string(button))->IsInteractable(); });
    };
    // Both Pebbits look alike in the list, so the level text tells them apart. That is why they
    // are added at levels 8 and 9.
    const auto giveUp = [this](std::string_view level) {
        Tap("SelectItem/ItemButton2/PetButton");
        WaitFor("CommonPetSelectUI/Single/DownContainer/Button");
        Settle();
        TapText(level);
        Settle();
        Tap("Single/DownContainer/Button");
        WaitUntilGone("CommonPetSelectUI");
    };
    giveUp("Lv8");
    Shot("nature_price");
    Tap("CenterContainer/WashButton");
    // The highlight spins before the choice can be made.
    waitForChoice("CenterContainer/ReplaceButton");
    Shot("nature_drawn");
    // Checked before Replace is tapped, so it shows that the draw itself takes the Pebbit, not the
    // acceptance of its result.
    EXPECT_EQ(PetMgr::Instance().GetPetNumber(kPebbit), 1) << "the Pebbit was the price";
    Tap("CenterContainer/ReplaceButton");
    WaitFor("PetNewCharacterUI/SucceedContainer/BlackMasking/NextButton");
    Shot("nature_kept");
    EXPECT_NE(Nature(), before);
    Tap("SucceedContainer/BlackMasking/NextButton");
    Settle();

    // A second draw, refused: the nature stays.
    const std::uint32_t kept = Nature();
    giveUp("Lv9");
    Tap("CenterContainer/WashButton");
    waitForChoice("CenterContainer/CancelButton");
    Tap("CenterContainer/CancelButton");
    WaitFor("CenterContainer/WashButton");
    Settle();
    Shot("nature_refused");
    EXPECT_EQ(Nature(), kept);
    // Refusing the result does not give the price back: the second Pebbit is gone although the
    // nature stayed.
    EXPECT_EQ(PetMgr::Instance().GetPetNumber(kPebbit), 0);
}

}  // namespace
}  // namespace wm
