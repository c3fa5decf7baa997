/*
 * Tests the cross-server league manager by delivering server messages straight to it, with no
 * window open, and then checks two text helpers of the league's window on their own. The fixture
 * starts the managers, listens to two of the league's events and offers a helper for most of the
 * messages. Tests read either the manager's getters or the events recorded by the fixture. The
 * opening hours test moves the wall clock after the hours have been delivered.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "pvp/cross_league/cross_pvp_league_mgr.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

// The managers are shared instances, while the event count and the list of search types belong to
// the fixture and start afresh in each test.
class CrossLeague : public testing::Test, public Tracked {
protected:
    CrossLeague() {
        // The network and server time managers are started before the league that is tested on top
        // of them.
        NetMgr::Instance().Init();
        ServerTimeMgr::Instance().Init();
        league.Init();
        // Counts notifications, not real changes: a sync for an unknown team raises it too.
        league.OnPetTeamInfoAction.Add(this, [this] { ++teamChanges; });
        league.OnSearchResAction.Add(
            this, [this](std::uint32_t type, std::uint32_t) { searchTypes.push_back(type); });
    }

    // Replaces the content of one team; the index counts from 0, and the league has teams 0 to 2.
    static void SyncTeam(std::uint32_t teamIndex, const List<std::uint64_t>& ids) {
        const auto team = MakeRef<MSG::MsgCrossPvpLeaguePetTeam>();
        team->teamIndex = teamIndex;
        team->petIds = ids;
        MSG::MsgCrossPvpLeaguePetTeamSync sync;
        sync.petTeams.push_back(team);
        test::Deliver(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, sync);
    }

    static void ReplyAdded(std::uint32_t teamIndex, std::uint64_t petId) {
        MSG::MsgCrossPvpLeagueAddpetToTeamRes reply;
        reply.teamIndex = teamIndex;
        reply.petId = petId;
        test::Deliver(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, reply);
    }

    static void ReplyRemoved(std::uint32_t teamIndex, std::uint64_t petId) {
        MSG::MsgCrossPvpLeagueRemovePetFromTeamRes reply;
        reply.teamIndex = teamIndex;
        reply.petId = petId;
        test::Deliver(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, reply);
    }

    static void SyncRank(std::uint32_t crossFightType, std::uint32_t points, std::uint32_t rank) {
        MSG::MsgCrossPvpLeaguePlayerRankInfoSync sync;
        sync.crossFightType = crossFightType;
        sync.leaguePoint = points;
        sync.crossRankIndex = rank;
        // The rank on the own server is set one higher than the cross-server rank, so a getter
        // that returned the wrong one would be noticed.
        sync.serverRankIndex = rank + 1;
        test::Deliver(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, sync);
    }

    // Start and end are seconds since midnight. The record is fixed at 3 wins and 1 loss, which
    // gives the 75% checked later.
    static void SyncInfo(const List<std::pair<std::uint32_t, std::uint32_t>>& open) {
        MSG::MsgCrossPvpLeagueInfoSync info;
        info.winNumber = 3;
        info.loseNumber = 1;
        for (const auto& [start, end] : open) {
            const auto interval = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
            interval->startTimeStamp = start;
            interval->endTimeStamp = end;
            info.leagueTimeInterval.push_back(interval);
        }
        info.leagueSeasonTime = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
        test::Deliver(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
    }

    CrossPvpLeagueMgr& league = CrossPvpLeagueMgr::Instance();
    int teamChanges = 0;
    List<std::uint32_t> searchTypes;
};

TEST_F(CrossLeague, OnlyATeamOfMoreThanSixIgnoresAnAddAndOnlyTheThreeTeamsChange) {
    // Four of these messages are news: the sync, pets 6 and 7, and the sync of team 5. Pet 8 meets
    // a team of seven, pet 0 is no pet, and index 3 lies past the last team.
    SyncTeam(0, {1, 2, 3, 4, 5});
    ReplyAdded(0, 6);
    // Six ids are not more than six: the seventh is taken, an eighth is not.
    ReplyAdded(0, 7);
    ReplyAdded(0, 8);
    ReplyAdded(0, 0);
    ReplyAdded(3, 9);
    SyncTeam(5, {1});
    // The sync of team 5 names no team, but still tells that the teams were told.
    EXPECT_EQ(teamChanges, 4);

    // A removal that names no pet of the team is still news; pet 0 or an empty team is not.
    ReplyRemoved(0, 42);
    // Team 1 was never filled, so there is nothing to remove from it.
    ReplyRemoved(1, 3);
    ReplyRemoved(0, 0);
    EXPECT_EQ(teamChanges, 5);
}

TEST_F(CrossLeague, RankRecordsAreKeptPerModeAndADisconnectForgetsAllButTheLastMode) {
    SyncRank(3, 77, 9);
    // A record for mode 3 must not leak into mode 1, which still reads 0.
    EXPECT_EQ(league.GetLeaguePoint(1, 0), 0U);
    SyncRank(1, 300, 4);
    // The second sync of a mode replaces the first instead of adding to it: 340 points, not 640.
    SyncRank(1, 340, 2);
    EXPECT_EQ(league.GetLeaguePoint(1, 0), 340U);
    EXPECT_EQ(league.GetRankIndex(1, 0), 2U);
    EXPECT_EQ(league.GetServerRankIndex(1, 0), 3U);
    EXPECT_EQ(league.GetLeaguePoint(3, 0), 77U);

    MSG::MsgCrossPvpLeagueRankRes list;
    list.crossFightType = 1;
    list.rankPlayerInfo.push_back(MakeRef<MSG::MsgCrossServerRankPlayerInfo>());
    test::Deliver(MSG_CROSSPVPLEAGUE_RANK_RES, list);
    ASSERT_TRUE(league.GetAllRankList(1, 0));
    EXPECT_FALSE(league.GetAllRankList(3, 0));

    MSG::MsgCrossPvpLeagueStartSearchRes searched;
    searched.crossFightType = 1;
    test::Deliver(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, searched);
    // Puts something into each kind of state before the disconnect, so that the empty results
    // afterwards prove it was dropped.
    SyncInfo({});
    SyncTeam(0, {1});
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(league.GetLeagueInfoSync());
    EXPECT_FALSE(league.GetAllRankList(1, 0));
    EXPECT_EQ(league.GetLeaguePoint(1, 0), 0U);
    // The last mode searched for is the one value that outlives the disconnect.
    EXPECT_EQ(league.GetLastCrossFightType(), 1U);

    // A reply without its mode counts as none.
    test::Deliver(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, MSG::MsgCrossPvpLeagueStartSearchRes());
    EXPECT_EQ(league.GetLastCrossFightType(), 0U);
    EXPECT_THAT(searchTypes, testing::ElementsAre(1U, 0U));
}

TEST_F(CrossLeague, TheLeagueIsOpenWithinTodaysWindowsBothEndsIncluded) {
    // With no info delivered the league counts as closed.
    EXPECT_FALSE(league.IsInSeasonTime());
    // The windows are 10:00 to 12:00 and 20:00 to 22:00.
    SyncInfo({{36000, 43200}, {72000, 79200}});
    // Sets the wall clock to midnight of a fixed day plus the given seconds, then asks the league.
    // The fixed day keeps the result independent of the real date.
    const auto at = [](std::chrono::seconds sinceMidnight) {
        WallClock::StepFrom(WallClock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4}) +
                            sinceMidnight);
        return CrossPvpLeagueMgr::Instance().IsInSeasonTime();
    };
    // 43200 is the closing second itself and still counts as open; one second later the league is
    // closed.
    EXPECT_TRUE(at(43200s));
    EXPECT_FALSE(at(43201s));
    EXPECT_TRUE(at(72000s));
    // 80000 seconds is 22:13:20, after the second window has ended.
    EXPECT_FALSE(at(80000s));
    EXPECT_EQ(league.GetWinRateText(), "75%");
}

TEST(CrossLeagueTexts, OpenHoursAndMatchesLeft) {
    const auto window = [](std::uint32_t start, std::uint32_t end) {
        const auto interval = MakeRef<MSG::MsgCrossServerLeagueTimeInterval>();
        interval->startTimeStamp = start;
        interval->endTimeStamp = end;
        return interval;
    };
    // 43200 seconds is 12 * 3600 and reads 12:00; windows are joined by a run of spaces.
    EXPECT_EQ(CrossServPvpText::OpenTimes({window(43200, 46800), window(72000, 75600)}),
              "12:00-13:00       20:00-21:00");
    EXPECT_EQ(CrossServPvpText::OpenTimes({}), "");
    // The result is unsigned, so 10 - 12 must stop at 0 rather than wrap to a huge number.
    EXPECT_EQ(CrossServPvpText::MatchesLeft(10, 12), 0U);
    EXPECT_EQ(CrossServPvpText::MatchesLeft(10, 4), 6U);
    // A negative daily number must give 0 as well, even with no match fought.
    EXPECT_EQ(CrossServPvpText::MatchesLeft(-1, 0), 0U);
}

}  // namespace
}  // namespace wm
