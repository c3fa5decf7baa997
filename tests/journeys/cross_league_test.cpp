#include "battle/fight_mgr.h"
#include "engine/base/format.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "sandbox/server/wire_log.h"
#include "social/ranks/rank_ui.h"
#include "support/game/battle_turns.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kMatch[] = "CrossServPvpUI/DownContainer/MatchButton";
constexpr char kResult[] = "CrossServPvpResultUI/BlurButton";
constexpr int kLeague = 1;

class CrossLeagueJourney : public Journey {
protected:
    /// A player of the league's level with three pets, in the cross-server league's window.
    void OpenTheLeague() {
        EnterWorld();
        ReachLevel(35);
        for (const char* command : {"addpet 7 30", "addpet 1 30", "addpet 10 30"}) {
            Gm(command);
        }
        WaitFor("FuncOpenUI");
        WaitUntil("the unlocks told", [this] {
            if (IsShown("FuncOpenUI/BgContainer/BlurButton")) {
                Tap("FuncOpenUI/BgContainer/BlurButton");
            }
            return !IsShown("FuncOpenUI") && IsShown("MainIconUI/LeagueButton");
        });
        ShootEveryAction();
        Tap("MainIconUI/LeagueButton");
        WaitFor("LeagueEnterUI");
        Tap("LeagueEnterUI/CrossServerButton");
        WaitFor("CrossServPvpUI");
        WaitForText("120 points");
    }

    void BuildTheTeam() {
        Tap("CrossServPvpUI/TabButton/Button4");
        WaitFor("CommonFormationUI");
        const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
        for (int index = 0; index < 2; ++index) {
            Tap(listed->Child(index));
            Settle();
        }
        WaitUntil("the team", [] { return CrossPvpLeagueMgr::Instance().GetTeamPetList(0).Count() == 2; });
        Tap("CommonFormationUI/RightContainer/AffirmButton");
        WaitUntilGone("CommonFormationUI");
    }

    void FightUntilTheLeagueResult() {
        WaitUntil("the battle", [] { return FightMgr::Instance().IsInFight(); });
        FightTurnByTurn(*this, "the league's result", [this] { return IsShown(kResult); }, kPatienceSeconds);
    }
};

TEST_F(CrossLeagueJourney, CrossLeague) {
    OpenTheLeague();
    Tap(kMatch);
    WaitForText("Put at least 1 pet in the league team.");
    BuildTheTeam();

    // The script library shows the waiting window for the start reply.
    Tap(kMatch);
    WaitFor("PvpLeagueMatchWaitingUI");
    FightUntilTheLeagueResult();
    Settle();
    EXPECT_EQ(TextOf("CrossServPvpResultUI/LeftContiner/BgSprite1/Label2"), "210(+90)");
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/LeftContiner/ArrowsContiner/UpSprite"));
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/WinSprite"));
    // The player's side lists the league team that fought, not the four pets he travels with.
    EXPECT_TRUE(IsShown("CrossServPvpResultUI/LeftContiner/Grid/PetButton2"));
    EXPECT_FALSE(IsShown("CrossServPvpResultUI/LeftContiner/Grid/PetButton3"));

    // The first tap shows the rewards, the second leaves for the league.
    Tap(kResult);
    WaitFor("CrossServPvpResultUI/RewardContainer");
    Settle();
    Tap(kResult);
    WaitUntilGone("CrossServPvpResultUI");
    WaitFor("CrossServPvpUI");
    WaitForText("210 points");
    WaitForText("Matches left 9/10");
}

TEST_F(CrossLeagueJourney, PvpRanks) {
    OpenTheLeague();
    Tap("CrossServPvpUI/TabButton/Button2");
    WaitFor("RankUI");
    WaitUntil("the league's list",
              [] { return CrossPvpLeagueMgr::Instance().GetAllRankList(kLeague, 0) != nullptr; });
    EXPECT_EQ(RankUI::Instance().GetRankType(), eRankType::eRT_CrossServPvp);
    EXPECT_FALSE(IsShown("CommonPvpRankUI"));
    Tap("RankUI/BgContainer/BackButton");
    WaitUntilGone("RankUI");

    // No window of the game opens the common PvP ranks: the script library does, as here.
    CommonPvpRankUI::Instance().ShowUI(kLeague);
    WaitFor("CommonPvpRankUI");
    Settle();
    EXPECT_TRUE(IsShown("CommonPvpRankUI/SelfContainer1"));
    EXPECT_NE(TextOf("CommonPvpRankUI/SelfContainer1/RankingLabel"), "Not ranked");

    // The window shows one mode a time: another one is another opening.
    const auto reopen = [this](int mode) {
        Tap("CommonPvpRankUI/BgContainer/CloseButton");
        WaitUntilGone("CommonPvpRankUI");
        CommonPvpRankUI::Instance().ShowUI(mode);
        WaitFor("CommonPvpRankUI");
        Settle();
    };
    reopen(2);
    WaitForText("Arena ranks");
    EXPECT_TRUE(IsShown("CommonPvpRankUI/SelfContainer2"));

    // The sample script library has no handler for the legendary boss's damage: the window has no rows.
    reopen(4);
    WaitForText("Legend hunt damage");
    EXPECT_FALSE(IsShown("CommonPvpRankUI/SelfContainer1"));
    Tap("CommonPvpRankUI/BgContainer/CloseButton");
    WaitUntilGone("CommonPvpRankUI");
}

}  // namespace
}  // namespace wm
