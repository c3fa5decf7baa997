/*
 * Runs GM console lines against a sandbox of the test's own and checks what they did for one
 * player. A line goes to RunGmCommand on that player's session, and the test then reads either
 * server state, such as balances and held quests, or the messages the player has received.
 * Received messages pile up through a test, so a check takes the last one or counts what was there
 * before. Amounts are compared with a balance read before the command, not with a fixed purse.
 */
#include <gtest/gtest.h>

#include "items/currency/currency_type.h"
#include "protocol/activity/friend.pb.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/system/function_token.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "quests/store/quest_enums.h"
#include "sandbox/features/functions.h"
#include "sandbox/features/quest_log.h"
#include "sandbox/features/wallet.h"
#include "sandbox/server/gm_commands.h"
#include "social/ranks/rank_type.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"
#include "world/objects/ground.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

class GmFight : public testing::Test, protected test::OwnSandbox {
protected:
    // Counts the battle starts received since the player was made, not only those after this line,
    // so a result of 1 also shows that none came earlier.
    int BattlesAfter(std::string_view line) {
        Run(line);
        return mira.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count();
    }

    void Run(std::string_view line) {
        // The lambda borrows line by reference, so OnServer must have run it before returning.
        // Tests that fill locals in such a lambda and read them straight afterwards rest on the
        // same rule.
        mira.OnServer([&](Session& session) { RunGmCommand(session, line); });
    }

    // The sandbox sits in the base class, so it is built before this player and destroyed after
    // it.
    SecondPlayer mira{server, "Mira", 1};
};

// The GM console's "Test fight" button sends "fighttest 1"; the sandbox answers it as it does "fight".
TEST_F(GmFight, TheConsolesTestFightStartsAWildBattle) {
    EXPECT_EQ(BattlesAfter("fighttest 1"), 1);
}

// The console's head start sends these lines; each must do what it says.
TEST_F(GmFight, TheConsolesHeadStartGivesMoneyAndOpensTheFunctionsTheSampleCarries) {
    std::uint64_t gold = 0;
    std::uint64_t diamonds = 0;
    mira.OnServer([&](Session& session) {
        gold = Balance(session, eCurrencyType::eCT_Gold);
        diamonds = Balance(session, eCurrencyType::eCT_Diamond);
        for (const char* line : {"addgold 1000", "adddiamond 50", "openallfunc"}) {
            RunGmCommand(session, line);
        }
        // All three lines have run by now, so the exact sums also show that opening the functions
        // neither pays nor costs gold or diamonds.
        EXPECT_EQ(Balance(session, eCurrencyType::eCT_Gold), gold + 1000);
        EXPECT_EQ(Balance(session, eCurrencyType::eCT_Diamond), diamonds + 50);
    });
    const auto syncs = mira.Received<MSG::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
    ASSERT_FALSE(syncs.empty());
    const auto& opened = syncs.back()->functionTokens;
    // Without a lower bound the loop below would pass on an empty list.
    EXPECT_GT(opened.size(), 10U);
    for (const auto& token : opened) {
        EXPECT_FALSE(IsKeptShut(token->funcType)) << token->funcType;
    }
}

// The console's "Add 50 players": they stand about the caller, each on a spot of his own, rank on the power
// list and take a friend request, as the made-up players of the sandbox do.
TEST_F(GmFight, TheConsolesAddedPlayersStandAboutRankAndTakeFriendRequests) {
    constexpr int kAdded = 12;
    // Asks anew on each call and takes the last reply, so the same lambda gives the list before
    // and after the command.
    const auto ranked = [this] {
        MSG::MsgRankRankListReq request;
        request.rankType = static_cast<std::uint32_t>(eRankType::eRT_FightPower);
        mira.Send(MSG_RANK_RANKLIST_REQ, request);
        mira.Settle();
        return mira.Received<MSG::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES).back()->rankItemList;
    };
    const int before = ranked().Count();
    // Read before the command: players already shown to the caller must not count as added ones.
    const int seen = mira.Received<MSG::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC).Count();
    Run(Format("createplayer {0}", kAdded));

    const List<Ref<MSG::ProxyPlayerObjectSync>> syncs =
        mira.Received<MSG::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
    List<Ref<MSG::ProxyPlayerObject>> shown;
    // Starts behind the earlier syncs: with 5 seen before and 12 added, it takes indexes 5 to 16.
    for (int index = seen; index < syncs.Count(); ++index) {
        shown.push_back(syncs[index]->ppObject);
    }
    // Must stop the test on a wrong count, since the loops below index up to kAdded.
    ASSERT_EQ(shown.Count(), kAdded);
    for (int one = 0; one < kAdded; ++one) {
        for (int other = one + 1; other < kAdded; ++other) {
            // The distance is squared, and above 1 it means more than one unit of ground between
            // the two. Each pair is compared once, 66 pairs for 12 players.
            EXPECT_GT(SqrGroundDistance(PositionOf(*shown[one]), PositionOf(*shown[other])), 1)
                << shown[one]->name << " and " << shown[other]->name;
        }
    }
    const List<Ref<MSG::MsgRankItem>> list = ranked();
    EXPECT_EQ(list.Count(), before + kAdded);
    const Ref<MSG::MsgRankItem> added =
        list.Find([&](const auto& row) { return row->playerName == shown.back()->name; });
    ASSERT_TRUE(added);
    EXPECT_GT(added->valueNumber, 0U) << "his team has power";

    MSG::MsgFriendRequestReq request;
    // The request names the player and sets no id, so the server has to find an added player by
    // name.
    request.requestInfo.push_back(MakeRef<MSG::MsgFriendRequestBaseInfo>());
    request.requestInfo.back()->requestName = shown.front()->name;
    mira.Send(MSG_FRIEND_REQUEST_REQ, request);
    mira.Settle();
    const auto replies = mira.Received<MSG::MsgFriendRequestRes>(MSG_FRIEND_REQUEST_RES);
    ASSERT_EQ(replies.Count(), 1);
    constexpr std::uint32_t kAsked = 1;
    EXPECT_EQ(replies.front()->retInfo.front()->result, kAsked);
}

// The head start's "passquest ID": the main line before that quest is handed in and paid, and it goes on
// there; past the line's end the whole line is done.
TEST_F(GmFight, TheConsolesQuestPassPaysThePassedQuestsAndGoesOnFromTheGivenOne) {
    // What the first four quests pay.
    constexpr std::uint64_t kGoldOfFour = 900;
    constexpr std::uint64_t kDiamondsOfFour = 5;
    const auto status = [this](std::uint32_t questId) {
        // Stays empty when the role does not hold the quest, which keeps that case apart from
        // every real status.
        std::optional<eQuestStatus> held;
        mira.OnServer([&](Session& session) {
            if (const auto quest = HeldQuest(session, questId)) {
                held = StatusOf(*quest);
            }
        });
        return held;
    };
    const auto balance = [this](eCurrencyType type) {
        std::uint64_t amount = 0;
        mira.OnServer([&](Session& session) { amount = Balance(session, type); });
        return amount;
    };
    const std::uint64_t gold = balance(eCurrencyType::eCT_Gold);
    const std::uint64_t diamonds = balance(eCurrencyType::eCT_Diamond);

    Run("passquest 5");
    for (const std::uint32_t passed : {1, 2, 3, 4}) {
        EXPECT_EQ(status(passed), eQuestStatus::eQS_Over) << passed;
    }
    EXPECT_EQ(status(5), eQuestStatus::eQS_Available);
    EXPECT_EQ(status(6), std::nullopt);
    EXPECT_EQ(balance(eCurrencyType::eCT_Gold), gold + kGoldOfFour);
    EXPECT_EQ(balance(eCurrencyType::eCT_Diamond), diamonds + kDiamondsOfFour);

    // Goes on from the state the first pass left, so quest 5, only available until now, must be
    // over as well.
    Run("passquest 3034");
    for (const std::uint32_t passed : {5, 8, 15}) {
        EXPECT_EQ(status(passed), eQuestStatus::eQS_Over) << passed;
    }
    // An empty status passes too: the side quest may be missing or held, but not done.
    EXPECT_NE(status(9), eQuestStatus::eQS_Over) << "a side quest is not on the main line";
    const std::uint64_t paid = balance(eCurrencyType::eCT_Gold);
    // Repeats the line with the whole main line already done; the balance read just before must
    // not move.
    Run("passquest 3034");
    EXPECT_EQ(balance(eCurrencyType::eCT_Gold), paid) << "a quest pays once";
}

}  // namespace
}  // namespace wm::sandbox
