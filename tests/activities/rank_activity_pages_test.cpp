/*
 * Runs the rank pages of the activity window against a sandbox server that answers their requests.
 * The fixture loads the window and then enters the world with 60 catches. Tests open a page by its
 * tab type, let request and reply pass, and read the grid through the names of its shown rows. How
 * often the page asked is read from the server's wire, and stalling the server shows the page
 * before its answer.
 */
#include "activities/activity_type.h"
#include "activities/events/activity_rank_pages.h"
#include "activities/window/activity_ui.h"
#include "engine/gui/label.h"
#include "protocol/activity/rank_activity.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using enum eActivityType;

constexpr char kPage[] = "ActivityUI/ActivityContainer/RankCatchPetContainer/InfoContainer/";

/// A role in the world of the sandbox, which runs the catch, arena and spender races.
class RankActivityPages : public test::SandboxWindowTest {
protected:
    RankActivityPages() {
        ActivityUI::Instance().CheckLoadResource();
        ActivityUI::Instance().Init();
        // The goal rows' states and order in the claim test rest on these 60 catches.
        EnterWorld([](sandbox::Session& session) { sandbox::RunGmCommand(session, "rankcatch 60"); });
    }

    // The window opens its page once it has finished opening, and the page may ask the server.
    void Answer() {
        // The first settle lets the window send its request, the second lets the server answer,
        // the third lets the window draw the answer. Rows read any earlier could still be those
        // from before the reply.
        Settle();
        test::Settle(server);
        Settle();
    }

    void Open(eActivityType type) {
        ActivityUI::Instance().ShowUIByTabType(type);
        Answer();
    }

    /// The names of the grid's shown rows, in the order the grid sorts them.
    List<std::string> Rows(std::string_view grid) const {
        return ShownChildren(std::string(kPage) + std::string(grid));
    }

    // Hidden children are skipped, so rows that the grid keeps but does not show are not counted.
    // The names sort as text, which matches number order because they have equal width: 100009
    // stands before 100010.
    List<std::string> ShownChildren(const std::string& path) const {
        List<std::string> names;
        const Handle<Node> node = Find(path);
        for (int index = 0; index < node->ChildCount(); ++index) {
            if (node->Child(index)->ActiveSelf()) {
                names.push_back(node->Child(index)->Name());
            }
        }
        names.Sort();
        return names;
    }

    int Sent(MsgTypes type) { return server.Wire().Count(type); }

    /// Four whole rows show, the fourth with its place.
    void ExpectFourWholeRows(std::string_view page) const {
        // The page path must end in a slash, since it is joined to the grid's path as it is. A row
        // cut off by the scroll panel has a visible rectangle smaller than its world rectangle, so
        // equal ones mean that the fourth row shows whole.
        const std::string grid = Format("{0}RankContainer/RankScrollView/Grid", page);
        const List<std::string> names = ShownChildren(grid);
        // Guards the names[3] below.
        ASSERT_GE(names.Count(), 4);
        const Handle<Widget> fourth = Get<Widget>(Format("{0}/{1}", grid, names[3]));
        EXPECT_EQ(fourth->VisibleRect(), fourth->WorldRect());
    }
};

using RankActivityPagesGallery = RankActivityPages;

TEST_F(RankActivityPages, TheGoalsWaitForTheFirstStandings) {
    // While the server is stalled the page has no standings, so the goals tab lists nothing. The
    // tab is tapped again once the reply is through.
    server.Stall();
    ActivityUI::Instance().ShowUIByTabType(eATT_Rank1);
    Settle();
    Tap(std::string(kPage) + "TabContainer/Tab2Button");
    Settle();
    EXPECT_TRUE(Rows("RewardContainer/RewardScrollView/Grid").empty());

    server.Stall(false);
    Answer();
    Tap(std::string(kPage) + "TabContainer/Tab2Button");
    Answer();
    EXPECT_FALSE(Rows("RewardContainer/RewardScrollView/Grid").empty());
}

TEST_F(RankActivityPages, TheStandingsAreAskedForOnceAMinuteAndListOnlyThePlacesThatPay) {
    Open(eATT_Rank1);
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_INFO_REQ), 1);
    const List<std::string> rows = Rows("RankContainer/RankScrollView/Grid");
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.Count(), 10) << "places beyond the last band earn nothing and are left out";
    EXPECT_EQ(rows.front(), "100001");

    // The window is closed and opened again well within the minute, so it must draw the same rows
    // from the reply it holds, without a second request.
    ActivityUI::Instance().SetVisible(false);
    Answer();
    Open(eATT_Rank1);
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_INFO_REQ), 1);
    EXPECT_EQ(Rows("RankContainer/RankScrollView/Grid"), rows);
}

TEST_F(RankActivityPages, OnePlaceIsOneRowThatTheLastPlayerGivenItTakes) {
    Open(eATT_Rank1);
    // Both entries claim place 2. The row is named 100000 plus the place, so they meet in row
    // 100002, and the later entry's name stays.
    MSG::MsgRankCatchPetInfoRes reply;
    for (const char* name : {"First", "Second"}) {
        const auto row = MakeRef<MSG::MsgRankItem>();
        row->rankIndex = 2;
        row->playerId = 41;
        row->playerName = name;
        reply.rankItemList.push_back(row);
    }
    test::Deliver(MSG_RANK_CATCHPET_INFO_RES, reply);
    Settle();
    EXPECT_EQ(Rows("RankContainer/RankScrollView/Grid"), (List<std::string>{"100002"}));
    EXPECT_TRUE(Shows("Second"));
    EXPECT_FALSE(Shows("First"));
}

TEST_F(RankActivityPages, GoalsStandClaimableFirstAndTheClaimButtonStaysUpForTheServerToDecide) {
    Open(eATT_Rank1);
    Tap(std::string(kPage) + "TabContainer/Tab2Button");
    Answer();
    // 60 catches: 50 is claimable, 100 is ahead, 10 is claimable too and comes after the larger 50.
    EXPECT_EQ(Rows("RewardContainer/RewardScrollView/Grid"),
              (List<std::string>{"100999950", "100999990", "200999900"}));
    const Handle<Node> grid = Find(std::string(kPage) + "RewardContainer/RewardScrollView/Grid");
    // The button is found before the taps because the row takes a new name once its goal is
    // claimed.
    const Handle<Node> get = grid->Find("100999950")->Find("ButtonContainer/GetButton");
    // The second tap comes before the answer.
    server.Stall();
    Tap(get);
    Tap(get);
    server.Stall(false);
    Answer();
    // Both taps reach the server, so the button does not block itself while an answer is due.
    EXPECT_EQ(Sent(MSG_RANK_CATCHPET_GETREWARD_REQ), 2);
    // A name is the state times 100000000, plus 1000000 less the catches needed. Claiming the goal
    // of 50 moves its state from 1 to 3, so 100999950 becomes 300999950 and sorts last.
    EXPECT_EQ(Rows("RewardContainer/RewardScrollView/Grid"),
              (List<std::string>{"100999990", "200999900", "300999950"}));
}

TEST_F(RankActivityPagesGallery, Pages) {
    Open(eATT_Rank1);
    // Four whole rows show, the fourth with its place.
    ExpectFourWholeRows(kPage);
    ShotAtEveryShape("rank_catch_page");
    Tap(std::string(kPage) + "TabContainer/Tab2Button");
    Answer();
    ShotAtEveryShape("rank_catch_goals");
    ActivityUI::Instance().SetVisible(false);
    Answer();
    Open(eATT_PayRank);
    // The page may ask in the last frame of the opening.
    ASSERT_TRUE(server.Wire().WaitFor(MSG_RANK_PAY_INFO_RES));
    Answer();
    EXPECT_EQ(Sent(MSG_RANK_PAY_INFO_REQ), 1);
    ExpectFourWholeRows("ActivityUI/ActivityContainer/RankPayContainer/InfoContainer/");
    ShotAtEveryShape("rank_pay_page");
}

}  // namespace
}  // namespace wm
