/*
 * Opens the player's own card from the head button, tries its note field and the windows that it
 * leads to, and in a second journey logs out through the card and enters the world again. Notes
 * are typed and then submitted by a tap on the background, and the value held by SettingMgr tells
 * whether the note was kept. Two notes that must be refused come before the good one, so the
 * stored note can be checked as still empty after each.
 */
#include "engine/gui/controls/input_field.h"
#include "social/settings/setting_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kCard[] = "PlayerInfoUI";
constexpr char kNote[] = "PlayerInfoUI/RightContainer/DownContainer/DescInput";
// Ends with a slash, so a widget's name is joined straight onto it.
constexpr char kTop[] = "PlayerInfoUI/RightContainer/TopContainer/";

TEST_F(Journey, PlayerCard_TheHeadOpensTheOwnCardWithItsActions) {
    EnterWorld();
    Gm("addpet 7 5");
    Gm("openfunc 17");
    WaitFor("PlayerHeadUI/HeadButton");
    Tap("PlayerHeadUI/HeadButton");
    WaitFor(kCard);
    EXPECT_EQ(TextOf(Format("{0}LvTitleLabel/LvLabel", kTop)), "1");
    EXPECT_TRUE(IsShown("PlayerInfoUI/RightContainer/MiddleContainer/ArenaContainer/Container"));
    Shot("player_card_own");

    // A note over 64 bytes is refused with its hint; one that fits is kept by the server.
    Type(kNote, std::string(65, 'a'));
    // The tap outside the field is what submits the note. With 65 letters it is one byte over the
    // limit.
    Tap("PlayerInfoUI/BgContainer/BgSprite");
    WaitForText("Your note is too long.");
    EXPECT_EQ(SettingMgr::Instance().GetPersonalNote(), "");
    // An emoji stays in the field until the check refuses it aloud.
    Type(kNote, "Berries \U0001F353");
    // The text is 8 + 4 = 12 bytes long, far below 64, so the refusal that follows is about the
    // emoji and not the length.
    EXPECT_EQ(Get<InputField>(kNote)->Value(), "Berries \U0001F353");
    Tap("PlayerInfoUI/BgContainer/BgSprite");
    WaitForText("not allowed");
    EXPECT_EQ(SettingMgr::Instance().GetPersonalNote(), "");
    Type(kNote, "Meadow walker, berry grower.");
    Tap("PlayerInfoUI/BgContainer/BgSprite");
    Settle();
    EXPECT_EQ(SettingMgr::Instance().GetPersonalNote(), "Meadow walker, berry grower.");
    Tap("PlayerInfoUI/BgContainer/CloseButton");
    WaitUntilGone(kCard);
    WaitFor("PlayerHeadUI/HeadButton");
    Tap("PlayerHeadUI/HeadButton");
    WaitFor(kCard);
    // The card was closed and opened again, so this shows the kept note being filled in, not text
    // left over from typing.
    EXPECT_EQ(Get<InputField>(kNote)->Value(), "Meadow walker, berry grower.");

    // Settings, the head change and the rename all open from the card.
    Tap(Format("{0}ChangeHeadButton", kTop));
    WaitFor("SelectHeadImageUI");
    Tap("SelectHeadImageUI/ImageScrollView/Grid/ImageButton6");
    Tap("SelectHeadImageUI/YesButton");
    WaitForText("Your picture has been changed.");
    Tap(Format("{0}SettingButton", kTop));
    WaitFor("SettingUI");
    Tap("SettingUI/BgContainer/CloseButton");
    WaitUntilGone("SettingUI");
    Tap(Format("{0}ChangeNameButton", kTop));
    WaitFor("ChangeNameUI");
    Shot("player_card_rename");
}

TEST_F(Journey, PlayerCard_LogOutLeadsBackToTheLoginAndInAgain) {
    EnterWorld();
    Gm("addpet 7 5");
    LogOutThroughTheCard();
    WaitForLoginStage();
    LogIn();
    WaitFor("LoginUI");
    // Logging in again leads only to the login window; the world is entered by its start button.
    Tap("LoginUI/StartButton");
    WaitFor("PlayerHeadUI/HeadButton");
    // The logout began at the card, so this makes sure that the card does not come back with the
    // new session.
    EXPECT_FALSE(IsShown(kCard));
}

}  // namespace
}  // namespace wm
