#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

/// Sunberry, which a pet can hold, in the bag's first page.
constexpr char kBerryCell[] = "BagUI/190500001";

using NotOpen = Journey;

// Every button that a player can see does its job; those of features this game lacks are not shown.
TEST_F(NotOpen, ButtonsOfMissingFeaturesAreNotShown) {
    EnterWorld();
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI");
    Tap("PetNewUI/BackContainer/BackButton");
    WaitFor("MainIconUI");

    Gm("additem 500001 1");
    WaitFor("MainIconUI/BagButton");
    Tap("MainIconUI/BagButton");
    WaitFor(kBerryCell);
    Tap(kBerryCell);
    Tap("BagUI/ItemInfoContainer/CarryButton");
    WaitFor("PetItemUseUI/PetWidget1");
    Tap("PetItemUseUI/BgContainer/CloseButton");
    WaitUntilGone("PetItemUseUI");
    Tap("BagUI/BackButton");
    WaitFor("MainIconUI");

    // Reached levels open functions whose windows this client does not have yet.
    ReachLevel(8);
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("MainIconUI/FriendButton");
    Shot("level_8");
    // Research opens the dex; the limited gifts and the growth guide are not part of this game.
    EXPECT_FALSE(IsShown("MainIconUI/AtyGiftBagButton"));
    EXPECT_FALSE(IsShown("MainIconUI/StrengthenButton"));
    Tap("MainIconUI/ResearchButton");
    WaitFor("PetDexInfoUI");
    Tap("PetDexInfoUI/BgContainer/BackButton");
    WaitUntilGone("PetDexInfoUI");
    WaitFor("MainIconUI/FirstChargeButton");
    Tap("MainIconUI/FirstChargeButton");
    WaitFor("FirstChargeRewardUI");
    Tap("FirstChargeRewardUI/BlurButton");
    WaitUntilGone("FirstChargeRewardUI");
    // The quests are open, on the daily page.
    Tap("MainIconUI/QuestButton");
    WaitFor("QuestInfoUI");
    EXPECT_TRUE(Shows("Moon Pass"));
}

// A long-time player's HUD leads nowhere that is not there: the modes of the script library's full edition
// stay shut, and their icons follow the rule for a locked function.
TEST_F(NotOpen, TheLibrarysOwnModesStayLocked) {
    EnterWorld();
    Gm("setlv 40");
    WaitForHudControl("the grown player's HUD", "MainIconUI/FriendButton");
    for (const char* icon : {"AtyGiftBagButton", "StrengthenButton", "WarTokenButton", "TeamButton"}) {
        EXPECT_FALSE(IsShown(Format("MainIconUI/{0}", icon))) << icon;
    }
    EXPECT_FALSE(IsShown("QuickMonthCardUI/GoButton"));
    Tap("MainIconUI/ConsortiaButton");
    WaitForText("The guild hall is closed.");
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
    WaitForText("The honour matches are not held here.");
    Shot("veteran_league");
}

}  // namespace
}  // namespace wm
