/*
 * Follows a pet reset from the pet window through the preview and its confirmation to the level-1
 * pet, and checks the refusals along the way. The fixture prepares the pet on the sandbox server,
 * and the tests then work through taps, so the client's checks and the server's answer are both
 * exercised. Slot 1 holds a pet too low to reset and slot 2 the one that can be, so the selected
 * slot decides which path a test takes.
 */
#include "items/rewards/windows/reward_ui.h"
#include "pets/growth/pet_reset_ui.h"
#include "pets/growth_tab_test.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/reset.pb.h"
#include "sandbox/features/pets.h"
#include "support/list_rest.h"
#include "ui/framework/ui_mgr.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

/// A level-20 Cindlamb in the second slot that has climbed some stars and wears two charms.
class PetResetGallery : public test::GrowthTabTest {
protected:
    PetResetGallery() : GrowthTabTest({"openfunc 1", "openfunc 61", "addpet 4 20"}) {
        // The stars and charms are written to the server's copy of the pet, so SendPet has to pass
        // them on and the settling below has to deliver them before a test reads the client.
        server.WithSession([](sandbox::Session& session) {
            const auto pet = sandbox::PetInPlace(session, 1, 2);
            pet->star = 2;
            pet->subStar = 1;
            pet->degreeItemId = {42001, 42002};
            sandbox::SendPet(session, pet->petObjId);
        });
        Settle(server);
    }

    // The panel keeps its reset button hidden; its checks are tried with the button shown by hand.
    void AskForReset() {
        Find("PetMainContainer/ResetButton")->SetActive(true);
        TapAndSync("PetMainContainer/ResetButton");
        Settle();
    }
};

TEST_F(PetResetGallery, ThePanelHidesItsResetButtonWhateverPetIsShown) {
    Open(ePetUITabType::ePUITT_BaseInfo);
    for (const int slot : {1, 2}) {
        SelectSlot(slot);
        EXPECT_FALSE(IsShown("PetMainContainer/ResetButton")) << slot;
    }
}

TEST_F(PetResetGallery, APreviewListsTheReturnsInOrderAndTheResetGivesThemBack) {
    Open(ePetUITabType::ePUITT_BaseInfo);
    // Slot 1 is the one shown on opening, and its pet is under level 10, so the preview must stay
    // closed.
    AskForReset();
    EXPECT_TRUE(Shows("A pet can be reset from level 10."));
    EXPECT_FALSE(PetResetUI::Instance().IsVisible());

    SelectSlot(2);
    AskForReset();
    ASSERT_TRUE(PetResetUI::Instance().IsVisible());
    const Handle<Node> grid = Find("PetResetUI/TopContainer/Scroll View/Grid");
    ASSERT_EQ(grid->ChildCount(), 4) << "star shards, two charms and the gold";
    // Cells are named by their place, padded to five digits: 00000 to 00003.
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_TRUE(grid->Find(Format("{0:D5}", cell))) << cell;
    }
    EXPECT_EQ(TextOf("PetResetUI/ExpenditureLabel"), "50");
    RunFor(1);
    EXPECT_TRUE(
        test::ListBeginsAtItsStart(*Find("PetResetUI/TopContainer/Scroll View")->Get<ScrollView>(), *grid));
    ShotAtEveryShape("pet_reset");

    Tap("PetResetUI/ConfirmButton");
    Settle();
    EXPECT_TRUE(Shows("Spend 50 diamonds to reset Cindlamb? It goes back to level 1."));
    TapText("OK");
    Settle(server);
    EXPECT_EQ(Shown()->level, 1U);
    // The returns wait in the main scene's queue while the pet window is up.
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    EXPECT_TRUE(MainSceneOpenUIMgr::Instance().Holds(UIMgr::Instance().GetUI("RewardUI")));
}

TEST_F(PetResetGallery, ALockedPetOrTooFewDiamondsAreRefused) {
    Open(ePetUITabType::ePUITT_BaseInfo);
    SelectSlot(2);
    // The lock button is a toggle: this tap locks the pet, and the one after the refusal unlocks
    // it again for the diamond check.
    TapAndSync("PetMainContainer/NewLockButton");
    AskForReset();
    EXPECT_TRUE(Shows("Unlock the pet to reset it."));
    TapAndSync("PetMainContainer/NewLockButton");

    // One diamond less than the price of 50. The preview still opens and the refusal comes after
    // the final OK, yet no request is counted, so the client turns it down before sending.
    Gm("setcurrency 2 49");
    AskForReset();
    Tap("PetResetUI/ConfirmButton");
    Settle();
    TapText("OK");
    Settle(server);
    EXPECT_TRUE(HintComes("You do not have enough diamonds."));
    EXPECT_EQ(server.Wire().Count(MSG_PET_RESET_REQ), 0);
}

}  // namespace
}  // namespace wm
