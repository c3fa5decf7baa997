/*
 * Plays movie talks from a small in-memory table and compares the order of events with an expected
 * list. The fixture notes movie begin and end, lines read and finish callbacks in one shared list,
 * so a single comparison checks both what happened and when. The townsfolk must be in the scene
 * first, because a movie whose speaker is absent ends at once.
 */
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "quests/talk/movie_talk_config.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/talk/npc_talk_ui.h"
#include "support/game/npc_world.h"
#include "support/game/tables.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using Lines = List<std::string>;

class MovieTalks : public test::NpcWorld {
protected:
    static constexpr float kReadSeconds = 2;

    MovieTalks() {
        WaitForTownsfolk();
        // The rows of movie 5 have the IDs 12, 10 and 11, so reading First, Second, Third shows
        // that table order counts and not ID order. Row 11 has NpcId 0 and is still read, since
        // the first row's speaker serves the whole movie.
        test::FillTable<MovieTalkConfigMgr>("ID|MovieID|NpcId=0|Content",
                                            {"12|5|100001|First", "10|5|100002|Second", "11|5|0|Third",
                                             "20|6|100002|Other movie", "30|7|999|Nobody here"});
        MovieTalkMgr& movies = MovieTalkMgr::Instance();
        movies.OnMovieBeginAction.Add(&lifetime, [this] { events.push_back("begin"); });
        movies.OnMovieEndAction.Add(&lifetime, [this] { events.push_back("end"); });
    }

    Action<> Note(std::string text) {
        return [this, text] { events.push_back(text); };
    }

    /// Reads every line of the talk window, noting each.
    void ReadAll() {
        Run(kReadSeconds);
        while (NpcTalkUI::Instance().IsVisible()) {
            events.push_back(Get<Label>("NpcTalkUI/Container/InfoLabel")->Text());
            Tap("NpcTalkUI/NextButton");
            Run(kReadSeconds);
        }
    }

    Tracked lifetime;
    Lines events;
};

TEST_F(MovieTalks, QueuedMoviesPlayInTurnInTheTablesOrderByTheFirstRowsSpeaker) {
    MovieTalkMgr::Instance().Play(5, Note("after 5"));
    MovieTalkMgr::Instance().Play(6, Note("after 6"));
    EXPECT_FALSE(MovieTalkMgr::Instance().IsCanWalk());
    ReadAll();
    // A talk begun by the finish of the one on screen moves on by a line at once, so a one-line movie that
    // follows another is over before it can be read.
    EXPECT_EQ(events, (Lines{"begin", "First", "Second", "Third", "after 5", "after 6", "end"}));
    EXPECT_EQ(NpcTalkUI::Instance().QueuedTalks(), 0);
    EXPECT_TRUE(MovieTalkMgr::Instance().IsCanWalk());
}

TEST_F(MovieTalks, AMovieWithoutRowsOrSpeakerEndsAtOnceAndTheNextOneFollows) {
    // Movie 99 has no rows, and movie 7 names NPC 999, who is not in the scene. No frame runs
    // before the check, so both movies must end inside Play.
    MovieTalkMgr::Instance().Play(99, Note("after 99"));
    MovieTalkMgr::Instance().Play(7, Note("after 7"));
    EXPECT_EQ(events, (Lines{"begin", "after 99", "end", "begin", "after 7", "end"}));
    test::ExpectError("no config key 99");
}

TEST_F(MovieTalks, OnlyABattleEndsEveryWaitingMovie) {
    MovieTalkMgr::Instance().Play(5, Note("after 5"));
    MovieTalkMgr::Instance().Play(6, Note("after 6"));
    Run(kReadSeconds);
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    // Not one line has been pressed away, yet both finish callbacks run in queue order and a
    // single end follows the last of them.
    EXPECT_EQ(events, (Lines{"begin", "after 5", "after 6", "end"}));
    EXPECT_TRUE(MovieTalkMgr::Instance().IsCanWalk());
    EXPECT_EQ(NpcTalkUI::Instance().QueuedTalks(), 0);

    events.clear();
    Run(kReadSeconds);
    MovieTalkMgr::Instance().Play(6, Note("after 6"));
    Run(kReadSeconds);
    LoginMgr::Instance().OnDisConnecAction();
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Main, eGameStage::eGS_Main);
    EXPECT_EQ(events, (Lines{"begin"})) << "the movie goes on";
    EXPECT_FALSE(MovieTalkMgr::Instance().IsCanWalk());
}

}  // namespace
}  // namespace wm
