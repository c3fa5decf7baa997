/*
 * Checks that the server tells one story about a player wherever it shows him: in the power, dex,
 * arena and league lists and on his trainer card. Mira sends the requests, Settle pumps both
 * clients until they are quiet, and the tests then compare list rows with cards fetched by player
 * id. Linnet is the second role, whose card and places Mira sees from outside. Replies pile up in
 * each client, so the last one of a kind is taken as the current answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "protocol/activity/rank.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/player_info.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kPowerList = 1;
constexpr std::uint32_t kDexList = 2;
constexpr std::uint32_t kOwnServer = 1;

// One shape for the rows of three list messages that name the same things differently, such as
// playerId and userId or playerLv and lv, so that a single loop can compare them. The sex is the
// row's roleType.
struct ShownPlayer {
    std::uint64_t id;
    std::string name;
    std::uint32_t level;
    std::uint32_t sex;
    Ref<MSG::MsgPlayerAvatarInfo> outfit;
};

// The pieces that every look shows, and that tell two looks apart.
auto Worn(const MSG::MsgPlayerAvatarInfo& outfit) {
    // The tuple holds copies and compares piece by piece. The outfit comes by reference, so
    // callers check for a missing one first.
    return std::tuple(outfit.hair, outfit.hat, outfit.face, outfit.body, outfit.shoe);
}

class PlayerCard : public testing::Test, protected test::OwnSandbox {
protected:
    void Settle() {
        // Linnet is pumped only when Mira has nothing left, and after any success Mira is tried
        // again. The loop therefore ends only when both come up empty one after the other, which
        // covers a message to one that follows from handling the other's.
        while (mira.Pump() || linnet.Pump()) {
        }
    }

    // Returns null when no new card came. The count taken before sending tells a fresh reply from
    // an old one: with 3 cards before and still 3 after, the last card belongs to an earlier
    // question.
    Ref<MSG::MsgProxyPlayerInfoRes> CardOf(std::uint64_t playerId) {
        MSG::MsgProxyPlayerInfoReq ask;
        ask.reqType = kOwnServer;
        ask.playerId = playerId;
        const int before = mira.Received<MSG::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES).Count();
        mira.Send(MSG_PROXYPLAYER_INFO_REQ, ask);
        Settle();
        const auto cards = mira.Received<MSG::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
        return cards.Count() > before ? cards.back() : nullptr;
    }

    SecondPlayer mira{server, "Mira", 1};
    SecondPlayer linnet{server, "Linnet", 4};
};

// Each player's card counts the dex that the dex list gives him, for roles and wanderers alike.
TEST_F(PlayerCard, CountsTheDexThatTheDexListShows) {
    MSG::MsgRankRankListReq list;
    list.rankType = kDexList;
    mira.Send(MSG_RANK_RANKLIST_REQ, list);
    Settle();
    const auto lists = mira.Received<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES);
    ASSERT_EQ(lists.Count(), 1);
    const auto& rows = lists.back()->rankItemList;
    // These two checks keep the comparison meaningful: a real role must be among the rows, and
    // some count must be above zero, or cards that always said 0 would pass.
    ASSERT_TRUE(rows.Any([this](const auto& row) { return row->playerId == linnet.Id(); }));
    ASSERT_TRUE(rows.Any([](const auto& row) { return row->valueNumber > 0; }));

    for (const auto& row : rows) {
        MSG::MsgProxyPlayerInfoReq ask;
        ask.reqType = kOwnServer;
        ask.playerId = row->playerId;
        mira.Send(MSG_PROXYPLAYER_INFO_REQ, ask);
        Settle();
        const auto cards = mira.Received<MSG::MsgProxyPlayerInfoRes>(MSG_PROXYPLAYER_INFO_RES);
        ASSERT_FALSE(cards.empty());
        // Also catches a request that got no answer, because the last card would then still be
        // that of the row before.
        EXPECT_EQ(cards.back()->playerId, row->playerId);
        EXPECT_EQ(cards.back()->petDexNumber, row->valueNumber) << row->playerName;
    }
}

// Whoever stands in the power, arena or league list is one player: one id to a name, one level and one look
// on every list, and a trainer card that says the same.
TEST_F(PlayerCard, EveryListedPlayerHasOneNameLevelAndCard) {
    MSG::MsgRankRankListReq power;
    power.rankType = kPowerList;
    mira.Send(MSG_RANK_RANKLIST_REQ, power);
    mira.Send(MSG_ARENA_RANK_LIST_REQ, MSG::MsgArenaRankListReq());
    mira.Send(MSG_PVPLEAGUE_RANKLIST_REQ, MSG::MsgPvpLeagueRankListReq());
    Settle();
    List<ShownPlayer> shown;
    // Goes through every reply received, not just the last, so a list the server sent unasked is
    // held to the same rules.
    for (const auto& list : mira.Received<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES)) {
        for (const auto& row : list->rankItemList) {
            shown.push_back({row->playerId, row->playerName, row->playerLv, row->roleType, row->avatarInfo});
        }
    }
    for (const auto& list : mira.Received<MSG::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES)) {
        for (const auto& row : list->msgRanItems) {
            shown.push_back({row->userId, row->name, row->lv, row->roleType, row->avatarInfo});
        }
    }
    for (const auto& list : mira.Received<MSG::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES)) {
        for (const auto& row : list->msgRankItems) {
            shown.push_back({row->userId, row->name, row->lv, row->roleType, row->avatarInfo});
        }
    }
    ASSERT_GT(shown.Count(), 10);

    std::map<std::string, ShownPlayer> byName;
    for (const ShownPlayer& player : shown) {
        // emplace keeps the first entry of a name and returns it when the name comes again. A
        // player on three lists is thus compared with his first row each time, and that first row
        // with itself.
        const auto [first, added] = byName.emplace(player.name, player);
        EXPECT_EQ(first->second.id, player.id) << player.name << " is two players";
        EXPECT_EQ(first->second.level, player.level) << player.name << "'s level differs between lists";
        // Stops the test before Worn reads through a null outfit. The first entry needs no check
        // of its own, as it passed this one in its turn.
        ASSERT_TRUE(player.outfit) << player.name << " wears nothing";
        EXPECT_NE(player.outfit->body, 0) << player.name << " wears nothing";
        EXPECT_EQ(first->second.sex, player.sex) << player.name;
        EXPECT_EQ(Worn(*first->second.outfit), Worn(*player.outfit)) << player.name << "'s clothes differ";
    }
    // One card for each name is enough, since the loop above has matched all rows of that name
    // with the one kept here.
    for (const auto& [name, player] : byName) {
        const Ref<MSG::MsgProxyPlayerInfoRes> card = CardOf(player.id);
        ASSERT_TRUE(card) << name << " has no card";
        EXPECT_EQ(card->name, name);
        EXPECT_EQ(card->lv, player.level) << name;
        EXPECT_FALSE(card->teamPetInfos.empty()) << name;
        EXPECT_EQ(card->roleType, player.sex) << name;
        ASSERT_TRUE(card->avatarInfo) << name;
        EXPECT_EQ(Worn(*card->avatarInfo), Worn(*player.outfit)) << name << "'s card wears other clothes";
    }
}

// The own card reads the league place from the last rank list, so the role knows it from the start.
TEST_F(PlayerCard, TheLeaguePlaceIsKnownWithoutOpeningTheList) {
    // No request has been sent yet, so any league list found now came from the server by itself.
    Settle();
    const auto unasked = mira.Received<MSG::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES);
    ASSERT_FALSE(unasked.empty());
    EXPECT_NE(unasked.back()->rankIndex, 0);
    mira.Send(MSG_PVPLEAGUE_RANKLIST_REQ, MSG::MsgPvpLeagueRankListReq());
    Settle();
    const auto asked = mira.Received<MSG::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES);
    EXPECT_EQ(asked.back()->rankIndex, unasked.back()->rankIndex);
}

// Two roles of one score stand on two places: on each other's cards, in the arena's list and in the league's.
TEST_F(PlayerCard, TwoRolesOfOneScoreStandOnTwoPlaces) {
    // The same level is set for both and neither plays a match, so nothing here sets their scores
    // apart.
    for (SecondPlayer* player : {&mira, &linnet}) {
        player->OnServer([](Session& session) { RunGmCommand(session, "setlv 22"); });
    }
    Settle();
    // Mira asks for both cards, her own included, so the two places are read through the same
    // request.
    const Ref<MSG::MsgProxyPlayerInfoRes> own = CardOf(mira.Id());
    const Ref<MSG::MsgProxyPlayerInfoRes> other = CardOf(linnet.Id());
    ASSERT_TRUE(own && other);
    EXPECT_NE(own->arenaInfo->rank, other->arenaInfo->rank);
    EXPECT_NE(own->pvpLeague->rank, other->pvpLeague->rank);

    mira.Send(MSG_ARENA_RANK_LIST_REQ, MSG::MsgArenaRankListReq());
    mira.Send(MSG_PVPLEAGUE_RANKLIST_REQ, MSG::MsgPvpLeagueRankListReq());
    Settle();
    const auto arena = mira.Received<MSG::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES).back()->msgRanItems;
    std::map<std::uint64_t, std::uint32_t> arenaPlaces;
    for (int index = 0; index < arena.Count(); ++index) {
        // Places run from 1 without gaps or repeats: the row at index 0 has place 1, the next has
        // 2. Roles with equal scores therefore cannot share one.
        EXPECT_EQ(arena[index]->rankIndex, static_cast<std::uint32_t>(index) + 1) << arena[index]->name;
        arenaPlaces[arena[index]->userId] = arena[index]->rankIndex;
    }
    // The map gives 0 for an id that is not in it, so a role missing from the list fails here
    // unless his card says 0 too. The cards' places differ, so that cannot hide both.
    EXPECT_EQ(arenaPlaces[mira.Id()], own->arenaInfo->rank);
    EXPECT_EQ(arenaPlaces[linnet.Id()], other->arenaInfo->rank);

    const Ref<MSG::MsgPvpLeagueRankListRes> league =
        mira.Received<MSG::MsgPvpLeagueRankListRes>(MSG_PVPLEAGUE_RANKLIST_RES).back();
    // The reply carries the asker's own place apart from the rows; the other role's place has to
    // be looked up among them.
    EXPECT_EQ(league->rankIndex, own->pvpLeague->rank);
    const auto shown =
        league->msgRankItems.Find([this](const auto& row) { return row->userId == linnet.Id(); });
    ASSERT_TRUE(shown) << "the other role stands in the list";
    EXPECT_EQ(shown->rankIndex, other->pvpLeague->rank);
}

// A new role has reached neither the arena nor the league, so his card shows both closed, as his own card
// does; the level that opens them brings his places.
TEST_F(PlayerCard, ANewRoleHasReachedNoModeYet) {
    // This card must be fetched before the level is raised, as it records the closed state. Place
    // 0 goes with a closed mode.
    const Ref<MSG::MsgProxyPlayerInfoRes> young = CardOf(linnet.Id());
    ASSERT_TRUE(young);
    EXPECT_FALSE(young->arenaInfo->isSysOpen);
    EXPECT_EQ(young->arenaInfo->rank, 0);
    EXPECT_FALSE(young->pvpLeague->isSysOpen);
    EXPECT_EQ(young->pvpLeague->rank, 0);

    linnet.OnServer([](Session& session) { RunGmCommand(session, "setlv 22"); });
    Settle();
    // Needs a new request: the earlier card is a reply already received and keeps the old state.
    const Ref<MSG::MsgProxyPlayerInfoRes> grown = CardOf(linnet.Id());
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->arenaInfo->isSysOpen);
    EXPECT_NE(grown->arenaInfo->rank, 0);
    EXPECT_TRUE(grown->pvpLeague->isSysOpen);
    EXPECT_NE(grown->pvpLeague->rank, 0);
}

}  // namespace
}  // namespace wm::sandbox
