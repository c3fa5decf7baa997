/*
 * Tests the hub window that leads to the league modes: which entries are locked, how a locked one
 * looks, and when a tap closes the hub. The set of open functions is prepared before the window is
 * shown, since the locks are worked out at opening.
 */
#include "engine/gui/controls/button.h"
#include "engine/gui/sprite.h"
#include "pvp/league/league_enter_ui.h"
#include "support/game/functions.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

class LeagueEnter : public test::WindowTest {
protected:
    static Handle<Node> Entry(std::string_view name) {
        return LeagueEnterUI::Instance().GetSceneNode()->Find(name);
    }
};

using LeagueEnterGallery = LeagueEnter;

TEST_F(LeagueEnter, LockedEntriesAreGreyDisabledAndSayWhenTheyOpen) {
    test::OpenFunctions({eFTT_ArenaLeague});
    Show<LeagueEnterUI>();
    EXPECT_TRUE(Shows("Opens at level 22: League."));
    EXPECT_FALSE(Entry("PvpLeagueButton")->Get<Button>()->IsInteractable());
    // A default Color is the untinted state, so any other value means the sprite has been greyed.
    EXPECT_NE(Entry("PvpLeagueButton")->Get<Sprite>()->GetColor(), Color());
    EXPECT_FALSE(Entry("ArenaLeagueButton/LockObject")->ActiveSelf());
    EXPECT_TRUE(Entry("ArenaLeagueButton")->Get<Button>()->IsInteractable());

    // A function unlocked meanwhile shows at the next opening.
    test::OpenFunctions({eFTT_ArenaLeague, eFTT_PvpLeague});
    // The lock is still drawn, as unlocking does not touch a window that is already open. Only
    // hiding and showing it again reads the new state.
    EXPECT_TRUE(Entry("PvpLeagueButton/LockObject")->ActiveSelf());
    LeagueEnterUI::Instance().SetVisible(false);
    Show<LeagueEnterUI>();
    EXPECT_FALSE(Entry("PvpLeagueButton/LockObject")->ActiveSelf());
}

TEST_F(LeagueEnter, OnlyAnHonourBoutsWindowThatDoesNotOpenKeepsTheHubOpen) {
    test::OpenFunctions({eFTT_HonorPvp, eFTT_CrossServPvp});
    Show<LeagueEnterUI>();
    // This tap brings up no window, so closing the hub would leave the player with nothing. The
    // second tap does open one, and the hub gives way to it.
    Tap("LeagueEnterUI/HonorPvpButton");
    Settle();
    EXPECT_TRUE(LeagueEnterUI::Instance().IsVisible());
    Tap("LeagueEnterUI/CrossServerButton");
    Settle();
    EXPECT_FALSE(LeagueEnterUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("CrossServPvpUI"));
}

TEST_F(LeagueEnterGallery, Hub) {
    test::OpenFunctions({eFTT_ArenaLeague, eFTT_PvpLeague});
    Show<LeagueEnterUI>();
    ShotAtEveryShape("league_enter");
}

}  // namespace
}  // namespace wm
