/*
 * Checks the rank lists from request to stored rows. RankLists runs against the sandbox server and
 * follows when a list may be asked for again, across time, a lost reply, a reconnect and a change
 * of role. RankReplies has no server: it delivers replies by hand and checks how each module
 * orders its rows and finds the player's own. Both fixtures collect the manager's announcements in
 * a list, so a test can also tell how often listeners were called. The clock only moves through
 * PassSeconds or the sandbox's own settling.
 */
#include <gmock/gmock.h>

#include "app/values/value_type.h"
#include "engine/base/clock.h"
#include "login/login_mgr.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/guild/guild_info.pb.h"
#include "protocol/guild/guild_rank.pb.h"
#include "protocol/system/player.pb.h"
#include "pvp/arena/arena_pvp_rank_module.h"
#include "social/ranks/consortia_rank_module.h"
#include "social/ranks/normal_rank_module.h"
#include "social/ranks/rank_mgr.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eRankType;

// Moves the clock in frames of the longest length instead of one big jump. It rounds up to whole
// frames, so at least the asked time passes, and less than one frame more.
void PassSeconds(double seconds) {
    for (double passed = 0; passed < seconds; passed += Time::kLongestFrame) {
        Time::BeginFrame(Time::kLongestFrame);
    }
}

Ref<MSG::MsgRankItem> Row(std::uint32_t rank, std::uint64_t playerId, std::uint32_t value) {
    const auto row = MakeRef<MSG::MsgRankItem>();
    row->rankIndex = rank;
    row->playerId = playerId;
    row->playerName = "Player " + std::to_string(playerId);
    row->valueNumber = value;
    return row;
}

// Within this namespace the plain name List now means this function, which is why the container is
// written wm::List further down.
MSG::MsgRankRankListRes List(eRankType type, List<Ref<MSG::MsgRankItem>> rows, std::uint32_t ownPlace = 0) {
    MSG::MsgRankRankListRes reply;
    reply.rankType = static_cast<std::uint32_t>(type);
    reply.rankItemList = std::move(rows);
    reply.playerRankIndex = ownPlace;
    reply.playerRankValue = 100;
    return reply;
}

Ref<NormalRankModule> Normal(eRankType type) {
    return RankMgr::Instance().GetDetailRankModule<NormalRankModule>(type);
}

/// The rank lists of a role in the world, with the sandbox answering.
class RankLists : public testing::Test, public Tracked, protected test::OwnSandbox {
protected:
    // The manager listens before the role enters the world, so the lists that come with the entry
    // find it ready. The announcements they cause are cleared at the end, and each test starts
    // from an empty list.
    RankLists() {
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        ranks.Init();
        ranks.OnRankListAction.Add(this, [this](eRankType type) { announced.push_back(type); });
        test::EnterWorldAtGate(server, [](sandbox::Session&) {});
        test::Settle(server);
        // The league's list comes unasked with the world's entry.
        announced.clear();
    }

    // The manager is a singleton and would otherwise carry its lists and gates into the next test.
    ~RankLists() override { ranks.Release(); }

    // Settles first, so that a request just made has reached the server. The count runs over the
    // whole test and is not reset between calls.
    int Requests(MsgTypes type) {
        test::Settle(server);
        return server.Wire().Count(type);
    }

    RankMgr& ranks = RankMgr::Instance();
    wm::List<eRankType> announced;
};

TEST_F(RankLists, TheGateOpensAnHourAfterARequestOrAnAcceptedReplyAndALostReplyIsNotAskedAgain) {
    EXPECT_TRUE(ranks.RankMsgReq(eRT_FightPower));
    EXPECT_EQ(Requests(MSG_RANK_RANKLIST_REQ), 1);
    // The single entry comes from the sandbox's reply, which was handled while Requests settled.
    EXPECT_THAT(announced, testing::ElementsAre(eRT_FightPower));
    EXPECT_FALSE(ranks.RankMsgReq(eRT_FightPower));
    // Stops ten seconds short of the interval, where the gate must still be shut; the next ten
    // seconds carry it past the end.
    PassSeconds(IRankModule::RANK_MSG_REQ_INVTERVAL_SECONDS - 10);
    EXPECT_FALSE(ranks.RankMsgReq(eRT_FightPower));
    PassSeconds(10);
    EXPECT_TRUE(ranks.RankMsgReq(eRT_FightPower));
    EXPECT_EQ(Requests(MSG_RANK_RANKLIST_REQ), 2);

    // From here the server takes rank requests without answering them, so only the request itself
    // can shut the gate for the next list.
    server.Override(MSG_RANK_RANKLIST_REQ, [](sandbox::Session&, const Frame&) {});
    EXPECT_TRUE(ranks.RankMsgReq(eRT_PetDex));
    EXPECT_FALSE(ranks.RankMsgReq(eRT_PetDex));
    PassSeconds(IRankModule::RANK_MSG_REQ_INVTERVAL_SECONDS - 10);
    EXPECT_FALSE(ranks.RankMsgReq(eRT_PetDex));
    PassSeconds(10);
    EXPECT_TRUE(ranks.RankMsgReq(eRT_PetDex));
    // Two requests for fight power and two for the pet dex. The refused calls in between sent
    // nothing.
    EXPECT_EQ(Requests(MSG_RANK_RANKLIST_REQ), 4);
    // This type can't be requested at all: it is refused although it was never asked for before.
    EXPECT_FALSE(ranks.RankMsgReq(eRT_USE_LESS_CODECatchPet));
}

// What decides is the role id in the player's own data, not the connection: the same id keeps
// everything, a new one clears the lists, the own place and the gate.
TEST_F(RankLists, AReconnectKeepsTheListsAndTheirGateAndAnotherRoleStartsAfresh) {
    // The player manager has to be listening, or the role ids sent by enter would reach nobody.
    PlayerMgr::Instance().Init();
    const auto enter = [](std::uint64_t role) {
        MSG::PlayerSelfInfoSync self;
        self.dbid = role;
        self.roleType = 1;
        test::Deliver(MSG_PLAYER_SELFINFO_SYNC, self);
    };
    enter(7);
    ASSERT_TRUE(ranks.RankMsgReq(eRT_FightPower));
    test::Settle(server);
    // These two make sure there is something to lose; with an empty list the checks after the
    // reconnect would prove nothing.
    ASSERT_FALSE(Normal(eRT_FightPower)->GetRankList().empty());
    ASSERT_NE(Normal(eRT_FightPower)->GetPlayerRankIndex(), 0U);

    LoginMgr::Instance().OnDisConnecAction();
    enter(7);
    EXPECT_FALSE(Normal(eRT_FightPower)->GetRankList().empty());
    EXPECT_FALSE(ranks.RankMsgReq(eRT_FightPower)) << "the hour's gate outlives the connection";

    enter(8);
    EXPECT_TRUE(Normal(eRT_FightPower)->GetRankList().empty());
    EXPECT_EQ(Normal(eRT_FightPower)->GetPlayerRankIndex(), 0U);
    EXPECT_EQ(Normal(eRT_FightPower)->GetPlayerRankValue(), 0U);
    EXPECT_TRUE(ranks.RankMsgReq(eRT_FightPower));
    // The fixture releases only the rank manager, so the test puts away the player manager it
    // started.
    PlayerMgr::Instance().Release();
}

/// The rank lists without a server: the test hands them their replies.
class RankReplies : public testing::Test, public Tracked {
protected:
    RankReplies() {
        NetMgr::Instance().Init();
        ranks.Init();
        ranks.OnRankListAction.Add(this, [this](eRankType type) { announced.push_back(type); });
    }

    ~RankReplies() override { ranks.Release(); }

    RankMgr& ranks = RankMgr::Instance();
    wm::List<eRankType> announced;
};

TEST_F(RankReplies, RowsStandByAscendingPlaceAndTheOwnRowIsTakenByPosition) {
    // The rows come out of order, with a place of 0 and two rows sharing place 2, while the own
    // place is given as 3.
    test::Deliver(
        MSG_RANK_RANKLIST_RES,
        List(eRT_PetDex, {Row(3, 30, 5), Row(0, 99, 1), Row(1, 10, 9), Row(2, 20, 7), Row(2, 21, 7)}, 3));
    EXPECT_THAT(announced, testing::ElementsAre(eRT_PetDex));
    EXPECT_TRUE(Normal(eRT_FightPower)->GetRankList().empty());
    const Ref<NormalRankModule> dex = Normal(eRT_PetDex);
    wm::List<std::uint64_t> order;
    for (const Ref<MSG::MsgRankItem>& row : dex->GetRankList()) {
        order.push_back(row->playerId);
    }
    // Place 0 sorts first, and equal places keep the order they came in: 20 before 21.
    EXPECT_THAT(order, testing::ElementsAre(99, 10, 20, 21, 30));
    EXPECT_EQ(dex->GetRankInfo(1)->playerId, 99U);
    // Own place 3 means the third row after sorting, which is player 20, although that row itself
    // says place 2.
    EXPECT_EQ(dex->GetPlayerRankInfo()->playerId, 20U);
    // Positions run from 1 to the number of rows, here 5; on either side of that the answer is
    // empty, not a failure.
    EXPECT_FALSE(dex->GetRankInfo(0));
    EXPECT_FALSE(dex->GetRankInfo(6));

    // One row and an own place of 4: the position lies past the end, so there is no own row. The
    // list itself is replaced, not added to.
    test::Deliver(MSG_RANK_RANKLIST_RES, List(eRT_PetDex, {Row(1, 10, 9)}, 4));
    EXPECT_FALSE(dex->GetPlayerRankInfo());
    // An empty reply counts as news too: it clears the list and is announced as the third one.
    test::Deliver(MSG_RANK_RANKLIST_RES, List(eRT_PetDex, {}, 0));
    EXPECT_TRUE(dex->GetRankList().empty());
    EXPECT_EQ(announced.Count(), 3);
}

TEST_F(RankReplies, AHugeListIsKeptWholeAndAnUndecodableOneChangesNothing) {
    constexpr int kRows = 12000;
    wm::List<Ref<MSG::MsgRankItem>> rows;
    for (std::uint32_t place = 1; place <= kRows; ++place) {
        rows.push_back(Row(place, place, place));
    }
    test::Deliver(MSG_RANK_RANKLIST_RES, List(eRT_FightPower, rows));
    EXPECT_EQ(Normal(eRT_FightPower)->GetRankList().Count(), kRows);

    // Each of these bytes says that its number goes on in the next, and then the data ends, so
    // decoding fails. The length is given so that the string holds exactly three bytes.
    NetMgr::Instance().Dispatch(Frame(MSG_RANK_RANKLIST_RES, std::string("\xff\xff\xff", 3)));
    EXPECT_EQ(Normal(eRT_FightPower)->GetRankList().Count(), kRows);
    // Only the good reply was announced.
    EXPECT_EQ(announced.Count(), 1);
}

TEST_F(RankReplies, EveryGuildPageReplacesTheListAndTheOwnGuildIsTheRowAtItsPlace) {
    const auto guilds = ranks.GetDetailRankModule<ConsortiaRankModule>(eRT_Consortia);
    ASSERT_TRUE(guilds);
    // Three rows from firstPlace on, with the guild's id derived from its place: place 12 gives
    // guild 512.
    const auto page = [](std::uint32_t number, std::uint32_t firstPlace, std::uint32_t ownPlace) {
        MSG::MsgConsortiaRankListRes reply;
        reply.page = number;
        for (std::uint32_t place = firstPlace; place < firstPlace + 3; ++place) {
            reply.rankItemList.push_back(MakeRef<MSG::MsgConsortiaRankItem>());
            reply.rankItemList.back()->rankIndex = place;
            reply.rankItemList.back()->consortiaId = 500 + place;
        }
        reply.playerConsortiaRankIndex = ownPlace;
        return reply;
    };
    test::Deliver(MSG_CONSORTIA_RANKLIST_RES, page(1, 1, 2));
    EXPECT_EQ(guilds->GetPlayerRankInfo()->consortiaId, 502U);

    // Page 2 holds places 11 to 13 and the own guild is at 2, so it isn't there. Taking the second
    // row by position, as the player lists do, would wrongly give guild 512.
    test::Deliver(MSG_CONSORTIA_RANKLIST_RES, page(2, 11, 2));
    EXPECT_EQ(guilds->GetRankList().front()->rankIndex, 11U);
    EXPECT_FALSE(guilds->GetPlayerRankInfo());
    // The same page with own place 12 finds guild 512 by the place written in the row.
    test::Deliver(MSG_CONSORTIA_RANKLIST_RES, page(2, 11, 12));
    EXPECT_EQ(guilds->GetPlayerRankInfo()->consortiaId, 512U);
    EXPECT_THAT(announced, testing::ElementsAre(eRT_Consortia, eRT_Consortia, eRT_Consortia));
}

TEST_F(RankReplies, TheArenaListFindsThePlayerByHisId) {
    MSG::MsgArenaRankListRes reply;
    for (std::uint32_t place = 1; place <= 3; ++place) {
        reply.msgRanItems.push_back(MakeRef<MSG::MsgArenaRankItem>());
        reply.msgRanItems.back()->rankIndex = place;
        // Places 1, 2 and 3 get the ids just below, equal to and just above the player's own, so
        // only the second row is his. The reply names no own place, so the id is all there is to
        // go by.
        reply.msgRanItems.back()->userId = PlayerMgr::Instance().GetDBID() + place - 2;
        reply.msgRanItems.back()->arenaPoint = 1000 - place;
    }
    test::Deliver(MSG_ARENA_RANK_LIST_RES, reply);
    const auto arena = ranks.GetDetailRankModule<ArenaPvpRankModule>(eRT_ArenaPvp);
    EXPECT_EQ(arena->GetPlayerRankIndex(), 2U);
    // The value is read from the row that was found: 1000 - 2 points.
    EXPECT_EQ(arena->GetPlayerRankValue(), 998U);
}

TEST_F(RankReplies, ALikeAnswerNamesItsOwnValue) {
    wm::List<std::uint32_t> liked;
    ranks.OnRankLikeAction.Add(this, [&liked](std::uint32_t value) { liked.push_back(value); });
    EXPECT_FALSE(ranks.IsLiked(eValueType::eVT_RankLike_1));
    MSG::MsgRankRankLikeRes reply;
    reply.rankValueType = 53;
    test::Deliver(MSG_RANK_LIKE_RES, reply);
    // The listener gets the number exactly as the reply carried it, though this test never sent a
    // like of its own.
    EXPECT_THAT(liked, testing::ElementsAre(53));
}

}  // namespace
}  // namespace wm
