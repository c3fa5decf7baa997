/*
 * Drives the arena from the main screen through its windows in one long session: a team is chosen,
 * rivals are refreshed, an invite is bought, rewards are opened, and the first rival is fought.
 * What is shown is checked by node path, while counts come from ArenaMgr and from the server's
 * wire log. The steps lean on one another: the pets granted at the start fill the team, and the
 * fight must come before the checks on the beaten row and on its report.
 */
#include "engine/gui/label.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_fight_record_ui.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr char kFirstRival[] = "ArenaNewUI/FightScrollView/Grid/PlayerWidget/FightButton";

// Reads the count afresh at each call, so a value kept in a local stays behind as the old figure
// to compare with.
std::uint32_t Invites() {
    return ArenaMgr::Instance().GetArenaInfo()->arenaInvite;
}

class ArenaJourney : public Journey {
protected:
    void FightToTheEnd() {
        FightUntilTheResult();
        TapThroughBattleResult();
    }
};

TEST_F(ArenaJourney, Arena) {
    EnterWorld();
    ReachLevel(20);
    // Species 8 and 2 are granted twice each, so the team window lists a second pet of one species
    // and the refusal text can be brought up.
    for (const char* command :
         {"addcurrency 2 500", "addpet 8 30", "addpet 2 30", "addpet 8 30", "addpet 2 30"}) {
        Gm(command);
    }
    // Level 20 opens friends, challenges and the wild reserve, which announce themselves first.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitFor("MainIconUI/LeagueButton");
    ShootEveryAction();
    Tap("MainIconUI/LeagueButton");
    WaitFor("LeagueEnterUI");
    Tap("LeagueEnterUI/ArenaLeagueButton");
    WaitFor("ArenaNewUI");
    EXPECT_FALSE(IsShown("LeagueEnterUI"));

    // Every species once, and a kind of pet that today's rule turns away.
    Tap("ArenaNewUI/ChangePetTeamButton");
    WaitFor("CommonFormationUI");
    const Handle<Node> listed = Find("CommonFormationUI/LeftContainer/PetScrollView/WrapContent");
    for (int index = 0; index < 5; ++index) {
        Tap(listed->Child(index));
        Settle();
    }
    WaitForText("A pet of this species is in the team already.");
    RunFor(3);
    // Taps may be refused, so the size of the team is not fixed here; at least one pet must have
    // been accepted.
    EXPECT_GE(ArenaMgr::Instance().GetPetList(ePlayerArenaPetTeamType::ePAPTT_Attack).Count(), 1);
    Tap("CommonFormationUI/RightContainer/AffirmButton");
    WaitUntilGone("CommonFormationUI");

    // The count is taken as a baseline because requests may have been sent before this point; the
    // checks below are on the difference.
    const int refreshes = Server().Wire().Count(MSG_ARENA_REFRESH_PLAYER_LIST_REQ);
    Tap("ArenaNewUI/ChangePlayerButton");
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_ARENA_REFRESH_PLAYER_LIST_REQ), refreshes + 1);
    // The text is cut off after the minutes, so any second from 09:59 down to 09:00 matches.
    WaitForText("(00:09:");
    // While the countdown runs, the same button opens ArenaRefreshUI, and the request goes out
    // after the diamond button there. That makes two requests above the baseline.
    Tap("ArenaNewUI/ChangePlayerButton");
    WaitFor("ArenaRefreshUI");
    Tap("ArenaRefreshUI/CostDiamondButton");
    WaitUntilGone("ArenaRefreshUI");
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_ARENA_REFRESH_PLAYER_LIST_REQ), refreshes + 2);

    const std::uint32_t held = Invites();
    Tap("ArenaNewUI/NumberButton");
    WaitFor("BuyArenaInviteUI");
    Tap("BuyArenaInviteUI/ConfirmButton");
    WaitForText("Invite bought.");
    EXPECT_EQ(TextOf("BuyArenaInviteUI/LeftCntTitleLabel/LeftCntLabel"), "0/1");
    Tap("BuyArenaInviteUI/BlurButton");
    WaitUntilGone("BuyArenaInviteUI");
    EXPECT_EQ(Invites(), held + 1);

    Tap("ArenaNewUI/GradeBoxButton");
    WaitFor("PvpGradeBoxRewardUI");
    Tap("PvpGradeBoxRewardUI/NewScrollView/Grid/Widget/GetButton");
    WaitUntil("the chest", [] { return PvpGradeMgr::Instance().IsGetRwd(1021); });
    Settle();
    WaitFor("RewardUI");
    RunFor(2);
    Tap("RewardUI/BlurButton");
    WaitUntilGone("RewardUI");
    EXPECT_TRUE(IsShown("PvpGradeBoxRewardUI/NewScrollView/Grid/Widget/LQSprite"));
    Tap("PvpGradeBoxRewardUI/BgContainer/CloseButton");
    WaitUntilGone("PvpGradeBoxRewardUI");

    Tap("ArenaNewUI/SeasonRewardButton");
    WaitFor("SeasonPvpRewardUI");
    Tap("SeasonPvpRewardUI/RightButton");
    Tap("SeasonPvpRewardUI/TabButton2");
    WaitForText("Copper");
    Tap("SeasonPvpRewardUI/BackButton");
    WaitUntilGone("SeasonPvpRewardUI");

    // Taken after the purchase, so it includes the bought invite. With 6 here, the fight must
    // leave 5 and the label must read "5/5".
    const std::uint32_t before = Invites();
    Tap(kFirstRival);
    FightToTheEnd();
    WaitFor("ArenaNewUI");
    EXPECT_EQ(Invites(), before - 1);
    WaitForText(std::to_string(before - 1) + "/5");

    // The beaten rival's row says so, with no challenge left; the next row's still stands.
    const Handle<Node> rows = Find("ArenaNewUI/FightScrollView/Grid");
    WaitUntil("the beaten mark", [&] { return IsShown(rows->Child(0)->Find("BattleState")); });
    EXPECT_FALSE(IsShown(rows->Child(0)->Find("FightButton")));
    EXPECT_TRUE(IsShown(rows->Child(1)->Find("FightButton")));

    // The fight's report stands above the two that were there before it.
    EXPECT_EQ(ArenaMgr::Instance().GetArenaReportInfoList().Count(), 3);
    Tap("ArenaNewUI/BattleReportButton");
    WaitFor("ArenaFightRecordUI");
    const Ref<MSG::MsgArenaReportInfo> latest = ArenaMgr::Instance().GetArenaReportInfoList().back();
    // The newest report is last in the list but highest in the window. The row is therefore found
    // by the name made from its time stamp, not by its position.
    const Handle<Node> row = Find("ArenaFightRecordUI/DefendRecordScrollView/Grid")
                                 ->Find(ArenaFightRecordWidget::RowName(latest->timeStamp));
    EXPECT_EQ(row->Find("RightPlayerHeadWidget/NameLabel")->Get<Label>()->Text(), latest->otherPlayerName);
    EXPECT_TRUE(row->Find("WinOrLoseWidget/WinSprite")->ActiveSelf());
    Tap("ArenaFightRecordUI/BgContainer/CloseButton");
    WaitUntilGone("ArenaFightRecordUI");

    // The world that the fight put away comes back with the arena's close.
    Tap("ArenaNewUI/BackContainer/BackButton");
    WaitFor("WalkJoystick");
    EXPECT_TRUE(IsShown("MainIconUI"));
}

}  // namespace
}  // namespace wm
