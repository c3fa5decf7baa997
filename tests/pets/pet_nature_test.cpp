/*
 * Walks the window that draws a new nature for a pet, in exchange for gold and another pet, and
 * then keeps or refuses the result. A successful draw puts the window into its replace state, and
 * the keep or cancel button leads out of it. The first test plays this against the sandbox server;
 * the others also feed in replies by hand with Receive, which reaches results the server is not
 * asked for. The spin takes time, so RunFor(2.5F) has to pass before the buttons or panels that
 * follow it are used.
 */
#include "engine/gui/controls/button.h"
#include "net/net_mgr.h"
#include "pets/info/pet_new_ui.h"
#include "pets/nature/pet_new_character_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/characteristic.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"

namespace wm {
namespace {

// Has to cover the time for which the window holds a pressed button, or the next Draw() would tap
// one that does not respond.
constexpr float kButtonGuardSeconds = 10;

/// A Cindlamb to change, which asks for gold and one rank-two pet: two Pebbits and a Cindlamb that does not
/// fit.
class PetNatureGallery : public test::SandboxWindowTest {
protected:
    // The two Pebbits differ in level so that the picker's text, Lv8 or Lv9, names exactly one of
    // them.
    PetNatureGallery() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "openfunc 4");
            sandbox::RunGmCommand(session, "addpet 13 8");
            sandbox::RunGmCommand(session, "addpet 13 9");
            sandbox::RunGmCommand(session, "addpet 4 12");
        });
        // The pet window has to come first, because Nature() reads the pet that it currently
        // shows.
        PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
        Settle();
    }

    std::uint32_t Nature() const { return PetNewUI::Instance().GetCurrenctPetInfo()->charactersticType; }

    void Open() {
        window.ShowUI(Nature());
        Settle();
    }

    /// Chooses the Pebbit of that level in the picker.
    void GiveUp(std::string_view level) {
        Tap("SelectItem/ItemButton2/PetButton");
        Settle();
        TapText(level);
        Tap("Single/DownContainer/Button");
        Settle();
    }

    // Waits for the server as well, so a draw that was sent has its reply by the time this
    // returns. Without a chosen pet it opens the picker instead.
    void Draw() {
        Tap("CenterContainer/WashButton");
        Settle(server);
    }

    PetNewCharacterUI& window = PetNewCharacterUI::Instance();
};

TEST_F(PetNatureGallery, ADrawSpinsToTheNewNatureWhichIsKeptOrRefused) {
    const std::uint32_t before = Nature();
    Open();
    ShotAtEveryShape("pet_nature");
    Draw();
    EXPECT_FALSE(window.IsReplaceState()) << "no pet chosen: nothing is sent";
    EXPECT_TRUE(IsShown("CommonPetSelectUI"));
    Tap("Single/DownContainer/Button");
    Settle();
    // A refused draw holds the button as a sent one does, until the reply or the guard time.
    EXPECT_FALSE(Find("CenterContainer/WashButton")->Get<Button>()->IsInteractable());
    RunFor(kButtonGuardSeconds);

    GiveUp("Lv8");
    ShotAtEveryShape("pet_nature_cost");
    Draw();
    ASSERT_TRUE(window.IsReplaceState());
    // The replace state begins with the reply, but the choice can be tapped only after the spin.
    RunFor(2.5F);
    EXPECT_TRUE(CanTap("CenterContainer/ReplaceButton"));
    // The pet is paid at the draw, before the choice, so refusing the new nature does not save it.
    EXPECT_EQ(PetMgr::Instance().GetPetNumber(13), 1) << "the Pebbit was the price";
    ShotAtEveryShape("pet_nature_drawn");
    Tap("CenterContainer/ReplaceButton");
    Settle(server);
    EXPECT_FALSE(window.IsReplaceState());
    EXPECT_TRUE(IsShown("SucceedContainer"));
    EXPECT_NE(Nature(), before);
    ShotAtEveryShape("pet_nature_kept");
    // The success panel goes away only by this button. Left open, it would spoil the check after
    // the refusal below.
    Tap("SucceedContainer/BlackMasking/NextButton");

    // Taken after the first nature was kept, so the refusal is measured against that one and not
    // against the nature at the start.
    const std::uint32_t kept = Nature();
    GiveUp("Lv9");
    Draw();
    RunFor(2.5F);
    Tap("CenterContainer/CancelButton");
    Settle(server);
    EXPECT_FALSE(window.IsReplaceState());
    EXPECT_FALSE(IsShown("SucceedContainer"));
    EXPECT_EQ(Nature(), kept);
}

TEST_F(PetNatureGallery, ADrawOutsideTheNaturesStaysInTheDrawStateAndAReopenedWindowDraws) {
    Open();
    // One value lies below the natures and one above them. Neither reply may bring up the choice
    // between keeping and refusing.
    for (const std::uint32_t nature : {0U, 25U}) {
        MSG::MsgPetChangeCharacteristicDrawRes reply;
        reply.petPosInfo = MakeRef<MSG::MsgPetPosInfo>();
        reply.drawPetCharacteristic = nature;
        Receive(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, reply);
        EXPECT_FALSE(window.IsReplaceState()) << nature;
    }

    // No request goes out here: the window acts on the reply alone, so neither gold nor a pet has
    // to be paid.
    MSG::MsgPetChangeCharacteristicDrawRes drawn;
    drawn.petPosInfo = MakeRef<MSG::MsgPetPosInfo>();
    drawn.drawPetCharacteristic = 5;
    Receive(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, drawn);
    RunFor(2.5F);
    ASSERT_TRUE(window.IsReplaceState());
    // Leaving through the question refuses the draw; the window opens again ready to draw.
    Tap("BgContainer/CloseButton");
    Settle();
    TapText("OK");
    Settle();
    EXPECT_FALSE(window.IsVisible());
    Open();
    EXPECT_FALSE(window.IsReplaceState());
    EXPECT_TRUE(IsShown("CenterContainer/WashButton"));
}

// The window follows no pet sync and no other window: it stays until it is closed, and so does its success
// panel until its own button hides it.
TEST_F(PetNatureGallery, TheWindowAndItsPanelsStayUntilTheirOwnButtons) {
    constexpr std::uint32_t kSecondSlot = 2;
    PetNewUI& petWindow = PetNewUI::Instance();
    // Selects the pet that is released below, so the window stands open over a pet that leaves the
    // team.
    petWindow.SelectPetInfo(ePetContainerType::ePCT_TeamContainer, kSecondSlot);
    Open();
    ASSERT_TRUE(window.IsVisible());
    MSG::MsgPetReleaseReq release;
    release.petPosInfo = MakeRef<MSG::MsgPetPosInfo>();
    release.petPosInfo->container = static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer);
    release.petPosInfo->posIndex = kSecondSlot;
    // Sent straight through the network manager, so the client learns of the loss from the
    // server's answer and not from a button of its own.
    NetMgr::Instance().SendMsg(MSG_PET_RELEASE_REQ, release);
    Settle(server);
    EXPECT_TRUE(window.IsVisible()) << "a released pet does not close it";
    petWindow.SetVisible(false);
    Settle();
    EXPECT_TRUE(window.IsVisible()) << "nor does the pet window closing";

    MSG::MsgPetChangeCharacteristicDrawRes drawn;
    drawn.petPosInfo = MakeRef<MSG::MsgPetPosInfo>();
    drawn.drawPetCharacteristic = 5;
    Receive(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, drawn);
    EXPECT_TRUE(IsShown("CenterContainer/DownContainer/TipButton"))
        << "the rule button is no part of a state";
    // A reply made by hand again. isReplace is what brings up the success panel, once the running
    // time has passed.
    MSG::MsgPetChangeCharacteristicReplaceRes kept;
    kept.isReplace = true;
    Receive(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, kept);
    RunFor(2.5F);
    ASSERT_TRUE(IsShown("SucceedContainer"));
    window.SetVisible(false);
    Settle();
    // ShowUI is called directly, since Open() would read the nature from the pet window, whose
    // selected pet has been released.
    window.ShowUI(1);
    Settle();
    EXPECT_TRUE(IsShown("SucceedContainer")) << "opening leaves the success panel as it was";
}

}  // namespace
}  // namespace wm
