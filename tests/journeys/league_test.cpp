/*
 * Plays a player's way into the pet league against the sandbox server: an empty team is refused,
 * two pets are chosen, one search is given up and the next is fought to its end. Each step needs
 * the state left by the one before. Windows are read for what the player sees, the managers and
 * the wire log for what was really stored or sent.
 */
#include "battle/fight_mgr.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/league/pvp_league_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kMatch[] = "PvpLeagueUI/DownContainer/MatchButton";

class LeagueJourney : public Journey {
protected:
    void FightToTheEnd() {
        FightUntilTheResult();
        TapThroughBattleResult();
    }
};

TEST_F(LeagueJourney, League) {
    EnterWorld();
    ReachLevel(22);
    for (const char* command : {"addpet 7 30", "addpet 1 30", "addpet 10 30"}) {
        Gm(command);
    }
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("MainIconUI/LeagueButton");
    ShootEveryAction();
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
    Tap("LeagueEnterUI/PvpLeagueButton");
    WaitFor("PvpLeagueUI");
    WaitForText("450 points");
    WaitForText("Fights used 0/10");

    // An empty team may not search.
    Tap(kMatch);
    WaitForText("Put at least 1 pet in the league team.");
    Tap("PvpLeagueUI/TabButton/Button4");
    WaitFor("CommonFormationUI");
    const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
    for (int index = 0; index < 2; ++index) {
        Tap(listed->Child(index));
        Settle();
    }
    // The taps must have reached the manager's list before the team is confirmed, as the windows
    // alone do not tell that.
    WaitUntil("the team", [] { return PvpLeagueMgr::Instance().GetTeamPetList(0).Count() == 2; });
    Tap("CommonFormationUI/RightContainer/AffirmButton");
    WaitUntilGone("CommonFormationUI");

    // The dots count the clock's whole seconds, and giving up asks the server at once.
    Tap(kMatch);
    WaitFor("PvpLeagueMatchWaitingUI");
    WaitUntil("the first dot", [this] { return TextOf("PvpLeagueMatchWaitingUI/PointLabel") == "."; });
    // If the first dot is seen just after second 1, this ends near 2.5, in the middle of second 2,
    // so a slow frame either way still reads two dots.
    RunFor(1.5F);
    EXPECT_EQ(TextOf("PvpLeagueMatchWaitingUI/PointLabel"), "..");
    Tap("PvpLeagueMatchWaitingUI/GiveupButton");
    WaitUntilGone("PvpLeagueMatchWaitingUI");
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ), 1);
    // A search that was still alive could find its match in this time.
    RunFor(6);
    EXPECT_FALSE(FightMgr::Instance().IsInFight());

    // The fight may be won or lost, so the test asks only that the points differ from these.
    const std::uint32_t points = PvpLeagueMgr::Instance().GetLeaguePoint();
    Tap(kMatch);
    WaitFor("PvpLeagueMatchWaitingUI");
    FightToTheEnd();
    WaitFor("PvpLeagueUI");
    WaitFor("CommonFormationUI");
    Tap("CommonFormationUI/RightContainer/AffirmButton");
    WaitUntilGone("CommonFormationUI");
    EXPECT_NE(PvpLeagueMgr::Instance().GetLeaguePoint(), points);
    WaitForText(Format("{0} points", PvpLeagueMgr::Instance().GetLeaguePoint()));
    // The search given up earlier used no fight: only the match that was played counts.
    WaitForText("Fights used 1/10");

    // The whole list, from the rank system's league module.
    Tap("PvpLeagueUI/RankListButton");
    WaitFor("PvpLeagueRankUI");
    WaitForText("Bramble");
    Tap("PvpLeagueRankUI/BgContainer/CloseButton");
    WaitUntilGone("PvpLeagueRankUI");
}

}  // namespace
}  // namespace wm
