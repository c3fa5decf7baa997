/*
 * Takes a long-time player through a whole arena fight and then into the league's search for an
 * opponent. Both parts enter through the same HUD button, so the arena window has to be closed
 * before the league's turn.
 */
#include "battle/fight_mgr.h"
#include "pets/pet_tool.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

class VeteranPvpJourney : public Journey {
protected:
    // Waits for the icon to stop moving before the tap, and settles after the window appears so
    // that the caller can shoot or tap at once.
    void OpenFromTheLeagueEntry(const char* button, const char* window) {
        WaitUntilSteadyOnScreen("MainIconUI/LeagueButton");
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap(button);
        WaitFor(window);
        Settle();
    }

    void FightToTheEnd() {
        FightUntilTheResult();
        TapThroughBattleResult();
    }
};

// A long-time player's ready-made teams may fight: the arena's challenge and the league's first search each
// begin at the first tap.
TEST_F(VeteranPvpJourney, VeteranPvp) {
    // On false there is no veteran in the world to play, and this run ends here.
    if (!EnterWorldAsVeteran()) {
        return;
    }
    CloseTheFirstChargeOffer();
    TapAwayPopUps();
    // Both teams are checked before any window opens, so a pet held twice is reported by itself
    // and not just as a fight that never starts.
    EXPECT_FALSE(
        PetTool::IsHaveDuplicatePet(ArenaMgr::Instance().GetPetList(ePlayerArenaPetTeamType::ePAPTT_Attack)));
    EXPECT_FALSE(PetTool::IsHaveDuplicatePet(PvpLeagueMgr::Instance().GetTeamPetList(0)));

    OpenFromTheLeagueEntry("LeagueEnterUI/ArenaLeagueButton", "ArenaNewUI");
    Shot("veteran_arena");
    Tap("ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton");
    WaitUntil("the arena's fight", [] { return FightMgr::Instance().IsInFight(); });
    FightToTheEnd();
    WaitFor("ArenaNewUI");
    Tap("ArenaNewUI/BackContainer/BackButton");
    WaitUntilGone("ArenaNewUI");

    OpenFromTheLeagueEntry("LeagueEnterUI/PvpLeagueButton", "PvpLeagueUI");
    Tap("PvpLeagueUI/DownContainer/MatchButton");
    WaitFor("PvpLeagueMatchWaitingUI");
    Shot("veteran_league_search");
}

}  // namespace
}  // namespace wm
