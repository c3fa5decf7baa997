/*
 * Tests the league manager's state as the server builds it up: base info, season record, pet
 * teams, opening hours, win rate and grade row. Each helper delivers one kind of message, and the
 * tests then read the shared manager. The order of messages matters most, because a base info with
 * a new season id wipes what belonged to the season before. The grade row also draws on the grade
 * manager, which is therefore initialised as well.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/grade.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "pvp/grades/pvp_grade_config.h"
#include "pvp/grades/pvp_grade_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

// Being Tracked itself, the fixture can be named as the owner of its own subscription.
class League : public testing::Test, public Tracked {
protected:
    League() {
        NetMgr::Instance().Init();
        ServerTimeMgr::Instance().Init();
        PvpGradeMgr::Instance().Init();
        league.Init();
        league.OnPetTeamInfoAction.Add(this, [this] { ++teamChanges; });
    }

    static void SyncBase(std::uint32_t season, std::uint32_t point) {
        MSG::MsgPvpLeagueBaseInfoSync base;
        base.seasonCfgId = season;
        base.point = point;
        base.enterTicket = 4;
        test::Deliver(MSG_PVPLEAGUE_BASEINFO_SYNC, base);
    }

    // Opening times are given in seconds since midnight, as pairs of start and end. Without any
    // pair the record carries only its rule number.
    static void SyncSeason(std::uint32_t ruleNumber,
                           const List<std::pair<std::uint32_t, std::uint32_t>>& open = {}) {
        MSG::MsgPvpLeagueSeasonInfoSync season;
        season.ruleDescNumber = ruleNumber;
        for (const auto& [start, end] : open) {
            const auto interval = MakeRef<MSG::MsgPvpDayOpenTimeInterval>();
            interval->startTime = start;
            interval->endTime = end;
            season.dayDayOpenTime.push_back(interval);
        }
        test::Deliver(MSG_PVPLEAGUE_SEASONINFO_SYNC, season);
    }

    // Sends a whole team in one message, where ReplyAdded adds a single pet to a team already
    // held.
    static void SyncTeam(std::uint32_t teamIndex, const List<std::uint64_t>& ids) {
        const auto team = MakeRef<MSG::MsgPvpLeaguePetTeam>();
        team->teamIndex = teamIndex;
        team->petIds = ids;
        MSG::MsgPvpLeaguePetTeamSync sync;
        sync.petTeams.push_back(team);
        test::Deliver(MSG_PVPLEAGUE_PET_TEAM_SYNC, sync);
    }

    static void ReplyAdded(std::uint32_t teamIndex, std::uint64_t petId) {
        MSG::MsgPvpLeagueAddpetToTeamRes reply;
        reply.teamIndex = teamIndex;
        reply.petId = petId;
        test::Deliver(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES, reply);
    }

    PvpLeagueMgr& league = PvpLeagueMgr::Instance();
    int teamChanges = 0;
};

TEST_F(League, ANewSeasonClearsTheOldStateAndAnyEarlySeasonRecord) {
    SyncBase(11, 300);
    SyncSeason(5);
    SyncTeam(0, {1, 2});
    // The season id is unchanged, so only the base values are replaced and the season record
    // survives. The change to 12 below is what clears it.
    SyncBase(11, 320);
    ASSERT_TRUE(league.GetSeasonInfoSync());

    SyncBase(12, 10);
    EXPECT_FALSE(league.GetSeasonInfoSync());
    EXPECT_EQ(league.GetRuleTypeNumber(), 0);
    EXPECT_EQ(league.GetPoint(), 10);
    EXPECT_EQ(league.GetTicketNumber(), 4);

    // A season record sent before the base info of its season goes with the old season.
    SyncSeason(6);
    SyncTeam(0, {3});
    SyncBase(13, 0);
    EXPECT_FALSE(league.GetSeasonInfoSync());
    EXPECT_EQ(league.GetRuleTypeNumber(), 0);
    EXPECT_TRUE(league.GetTeamPetList(0).empty());

    // The first base info after a disconnect stores without clearing.
    SyncSeason(7);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(league.GetSeasonInfoSync());
    // An id of 0 stands for no known season, which is why the next base info does not count as a
    // change of season.
    EXPECT_EQ(league.GetSeasonConfigId(), 0);
    SyncSeason(8);
    SyncBase(14, 0);
    ASSERT_TRUE(league.GetSeasonInfoSync());
    EXPECT_EQ(league.GetRuleTypeNumber(), 8);
}

TEST_F(League, SixIdsStillTakeASeventhAndUnknownTeamsAreIgnored) {
    SyncTeam(1, {7});
    SyncTeam(0, {1, 2, 3, 4, 5});
    // The sync left five ids in team 0. The 6 makes six, the 8 is still accepted as the seventh,
    // and the 9 then finds the team full.
    ReplyAdded(0, 6);
    ReplyAdded(0, 8);
    ReplyAdded(0, 9);
    ReplyAdded(0, 0);
    ReplyAdded(3, 9);
    SyncTeam(5, {1});
    EXPECT_EQ(teamChanges, 5);

    // Team 0 holds 1..6 and 8; the switch finds the seventh as well.
    MSG::MsgPvpLeagueSwitchPetTeamPetRes swap;
    swap.teamIndex = 0;
    swap.petId1 = 2;
    swap.petId2 = 8;
    test::Deliver(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, swap);
    // Pet 9 is not in the team, so this switch is not carried out or announced; only the first one
    // raises the count from 5 to 6.
    swap.petId2 = 9;
    test::Deliver(MSG_PVPLEAGUE_SWITCHPET_TEAMPET_RES, swap);
    EXPECT_EQ(teamChanges, 6);
}

TEST_F(League, TheSeasonIsOpenWithinTodaysWindowsBothEndsIncluded) {
    // Before any season record has arrived there are no hours to check, and the season counts as
    // closed.
    EXPECT_FALSE(league.IsInSeasonTime());
    // The windows are 10:30 to 11:30 and 20:00 to 22:00.
    SyncSeason(1, {{37800, 41400}, {72000, 79200}});
    // Moves the wall clock to the given second of one fixed day and then asks the manager, so each
    // check runs at its own time.
    const auto at = [](std::chrono::seconds sinceMidnight) {
        WallClock::StepFrom(WallClock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4}) +
                            sinceMidnight);
        return PvpLeagueMgr::Instance().IsInSeasonTime();
    };
    EXPECT_TRUE(at(37800s));
    EXPECT_TRUE(at(41400s));
    // One second past the end is closed, while the end itself, 41400, was still open.
    EXPECT_FALSE(at(41401s));
    EXPECT_TRUE(at(72000s));
    EXPECT_FALSE(at(80000s));
}

TEST_F(League, WinRateAndTheGradeRowFollowTheServer) {
    struct Case {
        std::uint32_t wins;
        std::uint32_t losses;
        std::uint32_t rate;
    };
    // The rate is a whole percentage rounded down: 1 win in 3 bouts is 33. With no bouts at all it
    // is 0, which avoids a division by zero.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 2, 33}, Case{3, 1, 75}}) {
        MSG::MsgPvpLeagueBaseInfoSync base;
        base.winNumber = c.wins;
        base.loseNumber = c.losses;
        test::Deliver(MSG_PVPLEAGUE_BASEINFO_SYNC, base);
        EXPECT_EQ(league.GetWinRate(), c.rate) << c.wins << "/" << c.losses;
    }

    test::FillTable<PvpGradeConfigMgr>("ID|LeagueType|Grade|GradePoint|LeagueRank=0",
                                       {"1|2|1|0", "2|2|2|200", "3|2|3|500"});
    SyncBase(1, 2);
    // The season's points alone do not give a row; a grade reply for this league has to come
    // first.
    EXPECT_FALSE(league.GetCurPvpLeagueGradeConfig());
    MSG::MsgGradeInfoRes grade;
    grade.leagueType = 2;
    grade.grade = 3;
    // By points, 2 would fall in row 1, since row 2 asks for 200. The expected row 3 shows that
    // the grade sent by the server decides, not the points.
    grade.leaguePoint = 2;
    test::Deliver(MSG_GRADE_INFO_RES, grade);
    EXPECT_EQ(league.GetCurPvpLeagueGradeConfig()->ID, 3);
}

}  // namespace
}  // namespace wm
