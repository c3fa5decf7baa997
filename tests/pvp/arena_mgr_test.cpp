/*
 * Tests how the arena manager keeps its state from server messages and when it sends requests. The
 * fixture enters the world on a sandbox server, opens the arena and sets the clock. Deliver hands
 * over a prepared message, while tests of requests call the manager, let the sandbox answer in
 * Settle and count messages on the wire. The last test needs none of this and looks up grades in a
 * small table.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "net/server_time_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_grade_config.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/arena/arena_tool.h"
#include "quests/functions/function_token_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/functions.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

using enum ePlayerArenaPetTeamType;
using namespace std::chrono_literals;

// Tests set the clock to this plus an offset, so steps do not add up: kStart + 30s after kStart +
// 10s is 30 seconds in, not 40.
constexpr WallClock::TimePoint kStart{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}};

/// A role in the world with its first pet and six of species 4, the arena open, and the clock held.
class Arena : public testing::Test, public Tracked, protected test::OwnSandbox {
protected:
    // The clock and the tables come first, then the managers, and only then does the role enter,
    // so that the messages of entering find the managers initialised.
    Arena() {
        WallClock::StepFrom(kStart);
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        ServerTimeMgr::Instance().Init();
        FunctionTokenMgr::Instance().Init();
        PetMgr::Instance().Init();
        arena.Init();
        test::EnterWorldAtGate(
            server, [](sandbox::Session& session) { sandbox::RunGmCommand(session, "addpet 7 12 6"); });
        test::Settle(server);
        OpenArena();
    }

    static void OpenArena() { test::OpenFunctions({eFunctionTokenType::eFTT_ArenaLeague}); }

    // Settles first, so that a request just made is counted. The count covers the whole test, not
    // the time since the last call.
    int RankRequests() {
        test::Settle(server);
        return server.Wire().Count(MSG_ARENA_RANK_LIST_REQ);
    }

    std::uint64_t PetIdAt(int place) const { return PetMgr::Instance().GetTeamPetInfo(place)->petObjId; }

    ArenaMgr& arena = ArenaMgr::Instance();
};

TEST_F(Arena, CountdownsRunFromTheSync) {
    MSG::MsgArenaInfoSync info;
    info.leftAddRefreshTime = 30;
    info.leftAddInviteTime = 5;
    info.rankIndex = 12;
    test::Deliver(MSG_ARENA_INFO_SYNC, info);
    WallClock::StepFrom(kStart + 10s);
    // 30 - 10 leaves 20 seconds. The invite countdown of 5 has run out by then and stays at 0
    // instead of falling to -5.
    EXPECT_EQ(arena.GetRefreshLeftTime(), 20);
    EXPECT_EQ(arena.GetAddFightCntLeftTime(), 0);
    WallClock::StepFrom(kStart + 30s);
    EXPECT_EQ(arena.GetRefreshLeftTime(), 0);
    EXPECT_EQ(arena.GetRankIndex(), 12);

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(arena.GetArenaInfo());
    EXPECT_EQ(arena.GetRankIndex(), 0);
    EXPECT_EQ(arena.GetRefreshLeftTime(), 0);
}

TEST_F(Arena, TheRankListIsAskedAtMostEveryTenMinutesAlsoAcrossAReconnect) {
    arena.RankListReq();
    // One second short of ten minutes, so this second call sends nothing. At 600 the interval
    // counts as over.
    WallClock::StepFrom(kStart + 599s);
    arena.RankListReq();
    EXPECT_EQ(RankRequests(), 1);
    WallClock::StepFrom(kStart + 600s);
    arena.RankListReq();
    EXPECT_EQ(RankRequests(), 2);
    ASSERT_FALSE(arena.GetAllRankList().empty());

    // The disconnect closes every function until the next sync, and the throttle outlives it.
    LoginMgr::Instance().OnDisConnecAction();
    arena.RankListReq();
    EXPECT_EQ(RankRequests(), 2);
    OpenArena();
    // The interval runs from the request that went out at 600, so 1199 is a second too early. The
    // arena is open again by now, which leaves the throttle to hold the request back.
    WallClock::StepFrom(kStart + 1199s);
    arena.RankListReq();
    EXPECT_EQ(RankRequests(), 2);
    EXPECT_TRUE(arena.GetAllRankList().empty()) << "until a later request goes through";
    WallClock::StepFrom(kStart + 1200s);
    arena.RankListReq();
    EXPECT_EQ(RankRequests(), 3);
    EXPECT_FALSE(arena.GetAllRankList().empty());
}

TEST_F(Arena, TeamsFollowTheRepliesAndTheDefenceHoldsItsPets) {
    const std::uint64_t first = PetIdAt(1);
    const std::uint64_t second = PetIdAt(2);
    MSG::MsgArenaPetTeamSync sync;
    // A 0 ends the team: second stands behind it and is not taken, which leaves one pet. Being in
    // the attack team alone does not keep a pet from being deleted.
    sync.attackPetIds = {first, 0, second};
    sync.defendPetIds = {second};
    test::Deliver(MSG_ARENA_PETTEAM_SYNC, sync);
    ASSERT_EQ(arena.GetPetList(ePAPTT_Attack).Count(), 1);
    EXPECT_FALSE(arena.IsCanPetDelete(second));
    EXPECT_TRUE(arena.IsCanPetDelete(first));

    // The ids 90 and 91 belong to no pet and are skipped without ending the list, so the team is
    // first, second and the pet at place 3.
    sync.attackPetIds = {first, 90, second, 91, PetIdAt(3)};
    test::Deliver(MSG_ARENA_PETTEAM_SYNC, sync);
    MSG::MsgArenaSwitchPetTeamPetRes swap;
    swap.petTeamType = 1;
    swap.petId1 = second;
    swap.petId2 = PetIdAt(3);
    test::Deliver(MSG_ARENA_SWITCHPET_TEAMPET_RES, swap);
    // A swap with an unknown id must leave the order as it is.
    swap.petId2 = 12345;
    test::Deliver(MSG_ARENA_SWITCHPET_TEAMPET_RES, swap);
    const auto ids = [&] {
        List<std::uint64_t> order;
        for (const Ref<MSG::MsgPetInfo>& pet : arena.GetPetList(ePAPTT_Attack)) {
            order.push_back(pet->petObjId);
        }
        return order;
    };
    EXPECT_THAT(ids(), testing::ElementsAre(first, PetIdAt(3), second));

    MSG::MsgArenaAddpetToTeamRes added;
    // Team 1 is the attack and 2 the defence. 3 is neither, so this reply must not add to the
    // defence.
    added.petTeamType = 3;
    added.petId = PetIdAt(4);
    test::Deliver(MSG_ARENA_ADDPET_TO_TEAM_RES, added);
    added.petTeamType = 2;
    test::Deliver(MSG_ARENA_ADDPET_TO_TEAM_RES, added);
    MSG::MsgArenaRemovePetFromTeamRes removed;
    removed.petTeamType = 2;
    removed.petId = second;
    test::Deliver(MSG_ARENA_REMOVEPET_FROM_TEAM_RES, removed);
    ASSERT_EQ(arena.GetPetList(ePAPTT_Defend).Count(), 1);
    EXPECT_EQ(arena.GetPetList(ePAPTT_Defend)[0]->petObjId, PetIdAt(4));
}

TEST_F(Arena, TheLatestTwentyReportsStay) {
    MSG::MsgArenaReportSync sync;
    for (std::uint32_t stamp = 1; stamp <= 25; ++stamp) {
        const auto report = MakeRef<MSG::MsgArenaReportInfo>();
        report->timeStamp = stamp;
        sync.arenaReportInfo.push_back(report);
    }
    test::Deliver(MSG_ARENA_REPORT_SYNC, sync);
    // The first sync leaves the stamps 6 to 25. Now stamp 1 arrives again, goes to the end and
    // pushes 6 out, so the latest are the last to arrive, whatever their stamps.
    sync.arenaReportInfo.resize(1);
    test::Deliver(MSG_ARENA_REPORT_SYNC, sync);
    const List<Ref<MSG::MsgArenaReportInfo>>& reports = arena.GetArenaReportInfoList();
    ASSERT_EQ(reports.Count(), 20);
    EXPECT_EQ(reports.front()->timeStamp, 7);
    EXPECT_EQ(reports.back()->timeStamp, 1);
}

TEST_F(Arena, AWeekdayRuleIsTheSumOfItsEntriesAndACachedOneIsToldAtOnce) {
    int told = 0;
    arena.onArenaPetAttrResAciton.Add(this, [&] { ++told; });
    MSG::MsgArenaPetAttrRes rule;
    // Day 1 comes twice, and its lists are joined without dropping the repeated 10: two types and
    // one make three.
    for (const auto& [day, types] : {std::pair{1u, List<std::uint32_t>{10, 11}}, {3u, {12}}, {1u, {10}}}) {
        const auto entry = MakeRef<MSG::MsgArenaWeekDayPetAttr>();
        entry->weekDay = day;
        entry->petAttr = types;
        rule.dayPetAttr.push_back(entry);
    }
    test::Deliver(MSG_ARENA_PETATTR_RES, rule);
    EXPECT_EQ(arena.GetAllowPetAttrListWeekDay(1).Count(), 3);
    EXPECT_TRUE(arena.GetAllowPetAttrListWeekDay(2).empty());

    arena.ArenaPetAttrReq();
    // One call came from the delivered reply, the other from within the request, before the server
    // has had its turn in Settle.
    EXPECT_EQ(told, 2);
    test::Settle(server);
    EXPECT_EQ(server.Wire().Count(MSG_ARENA_PETATTR_REQ), 1);
}

TEST_F(Arena, RivalsAreKeptByUserInOfferOrder) {
    MSG::MsgArenaRefreshPlayerListRes offer;
    // User 5 is offered twice. The later item, with index 2, replaces the earlier one but keeps
    // its place in front of user 6.
    for (const auto& [user, index] : {std::pair{5u, 0u}, {6u, 1u}, {5u, 2u}}) {
        const auto rival = MakeRef<MSG::MsgArenaFightPlayerItem>();
        rival->userId = user;
        rival->index = index;
        offer.fightItems.push_back(rival);
    }
    test::Deliver(MSG_ARENA_REFRESH_PLAYER_LIST_RES, offer);
    const auto& rivals = arena.GetAllFightPlayer();
    ASSERT_EQ(rivals.Count(), 2);
    EXPECT_EQ(rivals.Values()[0]->index, 2);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(arena.GetAllFightPlayer().empty());
}

TEST_F(Arena, TheSandboxOffersRivalsAndSpendsAnInvitePerChallenge) {
    ASSERT_TRUE(arena.GetArenaInfo());
    EXPECT_EQ(arena.GetArenaInfo()->arenaInvite, 5);
    ASSERT_EQ(arena.GetAllFightPlayer().Count(), 3);
    const std::uint64_t firstRival = arena.GetAllFightPlayer().Keys()[0];

    List<std::uint32_t> errors;
    arena.OnArenaFightResAction.Add(
        this, [&](Ref<MSG::MsgArenaFightRes> reply) { errors.push_back(reply->errorCode); });
    // Without a pet in the attack team the challenge fails with error 3 and costs no invite. With
    // one it succeeds, and the invites go from 5 to 4.
    arena.ChallengeReq(0);
    test::Settle(server);
    arena.AddPetReq(ePAPTT_Attack, PetIdAt(1));
    arena.ChallengeReq(0);
    test::Settle(server);
    EXPECT_THAT(errors, testing::ElementsAre(3, 0));
    EXPECT_EQ(arena.GetArenaInfo()->arenaInvite, 4);
    EXPECT_GT(arena.GetAddFightCntLeftTime(), 0);

    arena.RefreshPlayerListReq(false);
    test::Settle(server);
    EXPECT_NE(arena.GetAllFightPlayer().Keys()[0], firstRival);
    EXPECT_EQ(arena.GetRefreshLeftTime(), 600);
    // Asked again within the 600 seconds, no new list comes. The two replies on the wire are the
    // list that was there at the start and the one from the refresh above.
    arena.RefreshPlayerListReq(false);
    test::Settle(server);
    EXPECT_EQ(server.Wire().Count(MSG_ARENA_REFRESH_PLAYER_LIST_RES), 2);
}

TEST(ArenaGrades, TheFirstRowWhoseConditionTheRankMeetsDecides) {
    test::FillTable<ArenaGradeConfigMgr>(
        "ID|Grade|RankCondition|TitleType=0|Pet=0|Diamond=0|Gold=0|"
        "StoreCredit=0|ArenaPoints=0|GloryPoints=0|RuneNumber=0",
        {"1|1|1", "2|2|10", "3|3|100"});
    struct Case {
        std::uint32_t rank;
        std::uint32_t id;
    };
    // A row is met by a rank not above its condition of 1, 10 or 100. Rank 5 misses 1 and meets
    // 10, which gives ID 2. Rank 101 meets none and gets the last row, and rank 0 gets the first.
    // The first argument, 0 or 9999, makes no difference here.
    for (const Case& c : {Case{1, 1}, Case{5, 2}, Case{100, 3}, Case{101, 3}, Case{0, 1}}) {
        EXPECT_EQ(ArenaTool::GetArenaGradeId(0, c.rank), c.id) << c.rank;
        EXPECT_EQ(ArenaTool::GetArenaGrade(9999, c.rank), c.id) << c.rank;
    }
}

}  // namespace
}  // namespace wm
