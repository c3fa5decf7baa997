/*
 * Checks the rank window shared by several PvP modes: which lists it accepts, how it draws places,
 * and how often it asks the server for a list. One fixture delivers hand-made lists to the window
 * and counts the rows on show. The other connects to a sandbox server and counts the requests that
 * reach it. A list carries the number of its mode, and the window compares that with the mode it
 * was opened in.
 */
#include "engine/base/clock.h"
#include "engine/base/clock_restart.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/ranks/common_pvp_rank_ui.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

class CommonPvpRanks : public test::WindowTest {
protected:
    // Values are derived from the rank so that a test can predict them: rank 1 has 1960 points,
    // server number 2 and head image 2. The points are unsigned, so ranks above 50 wrap around;
    // tests with long lists look at the row count alone.
    static Ref<MSG::MsgCrossServerRankPlayerInfo> Row(std::uint32_t rank, std::string name) {
        const auto row = MakeRef<MSG::MsgCrossServerRankPlayerInfo>();
        row->rankIndex = rank;
        row->pvpPoint = 2000 - rank * 40;
        row->serverPlayerInfo = MakeRef<MSG::MsgCrossServerPlayerInfo>();
        row->serverPlayerInfo->name = std::move(name);
        row->serverPlayerInfo->serverNumber = rank % 5 + 1;
        row->serverPlayerInfo->headImage = rank % 4 + 1;
        return row;
    }

    // Ranks run from 1 to the given number of rows; 0 rows sends an empty list.
    void ReceiveList(std::uint32_t crossFightType, int rows) {
        MSG::MsgCrossPvpLeagueRankRes reply;
        reply.crossFightType = crossFightType;
        for (int rank = 1; rank <= rows; ++rank) {
            reply.rankPlayerInfo.push_back(
                Row(static_cast<std::uint32_t>(rank), Format("Trainer {0}", rank)));
        }
        Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
        Settle();
    }

    // Counts active children rather than all of them, since a grid may hold hidden rows that show
    // nothing to the player.
    int ShownRows() const {
        const Handle<Node> grid = CommonPvpRankUI::Instance().GetSceneNode()->Find("NewScrollView/Grid");
        int shown = 0;
        for (int child = 0; child < grid->ChildCount(); ++child) {
            shown += grid->Child(child)->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    void Open(int mode) {
        CommonPvpRankUI::Instance().ShowUI(mode);
        Settle();
    }
};

using CommonPvpRanksGallery = CommonPvpRanks;

TEST_F(CommonPvpRanks, RowsFollowTheListOfTheModeShownAndOnlyThatMode) {
    Open(1);
    EXPECT_EQ(ShownRows(), 0);
    // The window is open before the list arrives, so the rows must follow the message without a
    // reopening.
    ReceiveList(1, 5);
    EXPECT_EQ(ShownRows(), 5);
    // The honor list is another mode's, and the arena's too.
    ReceiveList(3, 2);
    EXPECT_EQ(ShownRows(), 5);
    // A shorter list of the same mode must take away the two surplus rows.
    ReceiveList(1, 3);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(TextOf("CommonPvpRankUI/TitleLabel"), "League ranks");
    // The player is not on the list.
    EXPECT_EQ(TextOf("CommonPvpRankUI/SelfContainer1/RankingLabel"), "Not ranked");
}

// Guards against a fixed number of rows that would cut off a long list.
TEST_F(CommonPvpRanks, EveryEntryOfALongListTakesARow) {
    Open(1);
    ReceiveList(1, 250);
    EXPECT_EQ(ShownRows(), 250);
}

TEST_F(CommonPvpRanks, TheFirstThreeTakeAMedalAndTheRestTheirNumber) {
    Open(1);
    ReceiveList(1, 4);
    const Handle<Node> grid = CommonPvpRankUI::Instance().GetSceneNode()->Find("NewScrollView/Grid");
    // Children are counted from 0, so child 2 holds rank 3, the last place with a medal.
    const Handle<Node> third = grid->Child(2);
    EXPECT_TRUE(third->Find("RankingContainer/One")->ActiveSelf());
    EXPECT_FALSE(third->Find("RankingContainer/Label")->ActiveSelf());
    EXPECT_EQ(third->Get<Sprite>("RankingContainer/One")->SpriteName(), "Arena_Rank3Bg");
    const Handle<Node> fourth = grid->Child(3);
    EXPECT_FALSE(fourth->Find("RankingContainer/One")->ActiveSelf());
    EXPECT_EQ(fourth->Get<Label>("RankingContainer/Label")->Text(), "4");

    MSG::MsgCrossPvpLeagueRankRes unranked;
    unranked.crossFightType = 1;
    // Rank 0 is below 4 and so takes the medal branch as well; the sprite name is built from the
    // number and becomes Arena_Rank0Bg.
    unranked.rankPlayerInfo.push_back(Row(0, "Trainer without a place"));
    Receive(MSG_CROSSPVPLEAGUE_RANK_RES, unranked);
    Settle();
    const Handle<Node> first = grid->Child(0);
    EXPECT_TRUE(first->Find("RankingContainer/One")->ActiveSelf());
    EXPECT_FALSE(first->Find("RankingContainer/Label")->ActiveSelf());
    EXPECT_EQ(first->Get<Sprite>("RankingContainer/One")->SpriteName(), "Arena_Rank0Bg");
}

TEST_F(CommonPvpRanks, AnEmptyListClosesWithAHint) {
    Open(1);
    ReceiveList(1, 0);
    // The window closes itself on the empty list, while the hint outlives it and is looked for
    // half a second later.
    EXPECT_FALSE(CommonPvpRankUI::Instance().IsVisible());
    RunFor(0.5F);
    EXPECT_TRUE(Shows("No one is ranked yet."));
}

// The script library, absent here, would serve the legendary boss; the window opens on its title all the
// same.
TEST_F(CommonPvpRanks, AModeOfTheScriptLibraryOpensWithItsTitleAndNoOwnRow) {
    Open(4);
    EXPECT_TRUE(CommonPvpRankUI::Instance().IsVisible());
    EXPECT_EQ(TextOf("CommonPvpRankUI/TitleLabel"), "Legend hunt damage");
    EXPECT_EQ(ShownRows(), 0);
    // Each mode has its own container for the player's row, and this mode must show none of the
    // three.
    for (const char* own : {"CommonPvpRankUI/SelfContainer1", "CommonPvpRankUI/SelfContainer2",
                            "CommonPvpRankUI/SelfContainer3"}) {
        EXPECT_FALSE(IsShown(own)) << own;
    }
}

TEST_F(CommonPvpRanks, TheRealmAndTheHonourWinsFollowTheirNumbersDirectly) {
    Open(1);
    ReceiveList(1, 2);
    const Handle<Node> grid = CommonPvpRankUI::Instance().GetSceneNode()->Find("NewScrollView/Grid");
    // The first row has rank 1, whose server number is 1 % 5 + 1 = 2. The number and the realm
    // text stand together with no space between them.
    EXPECT_EQ(grid->Child(0)->Get<Label>("AreaLabel")->Text(), "2·realm");
    CommonPvpRankUI::Instance().SetVisible(false);
    Settle();
    Open(3);
    // No rank info was delivered for this mode, so the wins read 0, directly followed by their
    // letter.
    EXPECT_EQ(TextOf("CommonPvpRankUI/SelfContainer3/FenLabel"), "0W");
}

// Uses the sandbox because requests have to be counted where they arrive, on the server's side of
// the wire.
class CommonPvpRankPacing : public test::SandboxWindowTest {
protected:
    // The first minute is counted from the game's start, whatever ran before in the process.
    CommonPvpRankPacing() { Time::Restart(); }

    // Settles together with the server first, so that a request still on its way is counted. The
    // count is a running total, so tests compare it with an earlier reading.
    int Requests() {
        Settle(server);
        return server.Wire().Count(MSG_CROSSPVPLEAGUE_RANK_REQ);
    }

    // Closing comes first because the request is tied to opening the window, and each step settles
    // before the next.
    void Reopen() {
        CommonPvpRankUI& window = CommonPvpRankUI::Instance();
        window.SetVisible(false);
        Settle();
        window.ShowUI(1);
        Settle();
    }
};

// The timer moves only with an answer: the program's first minute asks nothing, and an answer holds the next
// request for a minute.
TEST_F(CommonPvpRankPacing, AListIsAskedForAMinuteAfterTheStartAndAMinuteAfterItsAnswer) {
    EnterWorld();
    // The test means something only if entering the world took less than the limit, so it stops
    // here otherwise.
    ASSERT_LT(Time::Now(), ICommonPvpRankUIHandler::REQUEST_LIMIT);
    const int before = Requests();
    Reopen();
    EXPECT_EQ(Requests(), before);

    // Runs to one second past the limit, counted from the restarted clock, whatever time the steps
    // before have used.
    RunFor(static_cast<float>(ICommonPvpRankUIHandler::REQUEST_LIMIT - Time::Now()) + 1);
    Reopen();
    EXPECT_EQ(Requests(), before + 1);
    // The answer to the last request has just come in and restarted the wait, so this opening must
    // not ask again.
    Reopen();
    EXPECT_EQ(Requests(), before + 1);
}

TEST_F(CommonPvpRanksGallery, Modes) {
    MSG::MsgCrossPvpLeagueRankRes reply;
    reply.crossFightType = 1;
    // An overlong name in the first row shows in the pictures how the layout copes with it.
    reply.rankPlayerInfo.push_back(Row(1, "Bartholomew Ashgrove-Pennyworth of Far Hollow"));
    for (std::uint32_t rank = 2; rank <= 8; ++rank) {
        reply.rankPlayerInfo.push_back(Row(rank, Format("Wren {0}", rank)));
    }
    Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply);
    // The list is delivered before the window opens, so the window must also draw what the manager
    // already holds.
    Open(1);
    ShotAtEveryShape("common_pvp_rank_cross");
    CommonPvpRankUI::Instance().SetVisible(false);
    Settle();
    Open(3);
    ShotAtEveryShape("common_pvp_rank_honor");
}

}  // namespace
}  // namespace wm
