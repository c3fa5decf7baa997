/*
 * Feeds server messages to the quest store and checks what it then holds, what it reports to
 * listeners and which requests it sends. The fixture enters a sandbox world, swaps in a small set
 * of quest tables and only then starts the store. Its helpers build the accepted-quest and state
 * messages, and a list records the quest IDs that the change event reports. The managers are
 * singletons, so the fixture's destructor has to take down what its constructor set up. One test
 * needs no world and covers how the table rows link to each other.
 */
#include "quests/store/quest_mgr.h"

#include <functional>

#include "login/login_mgr.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "sandbox/server/wire_log.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eQuestStatus;
using enum eRewardItemType;

// The two IDs differ, so a check can tell which NPC ended up in a field.
constexpr std::uint32_t kGiver = 501;
constexpr std::uint32_t kResponder = 502;

/// Main-line quests 10, 12 and 15, branch quests 20, 30 and 31. Quest 12 has a talk target, 15 an egg
/// delivery, 20 a talk and a pet delivery, whose completion movie is 9; 30 and 31 ask for the league and the
/// arena window.
constexpr char kTargetColumns[] =
    "ID|TargetType|TargetCount=1|Param1=0|CompleteMovieId=0|TargetSceneId=0|TargetPos|Param2=0|Param3=0|"
    "FightMovieId=0|ConsortiaGetRwdCnt=0";
// A name with an equals sign carries the value for a row that leaves the cell blank or stops
// before it. Semicolons inside a cell separate the parts of a list.
constexpr char kRewardColumns[] =
    "ID|Exp=0|Gold=0|Diamond=0|PetId|Item|ItemNumber|PetEgg=0|RuneId=0|PetItemId|QuestHonor=0";
constexpr char kQuestColumns[] =
    "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|AvailableContent|"
    "Content";

// Quest rows name their targets and rewards by ID, so the tables they point into are filled first.
// For example, the row of quest 20 reads type 2, targets 1 and 3, and no reward.
void FillQuestTables() {
    test::FillTable<QuestTargetConfigMgr>(kTargetColumns,
                                          {"1|100|1|7", "2|106|2", "3|310|1||9", "4|502|1|2", "5|502|1|1"});
    test::FillTable<QuestRewardConfigMgr>(kRewardColumns, {"1|10|20"});
    test::FillTable<QuestConfigMgr>(kQuestColumns,
                                    {"10|1|1|1|Ten", "12|1|1||Twelve", "15|1|2||Fifteen", "20|2|1;3||Twenty",
                                     "30|2|4||Thirty", "31|2|5||Thirty-one"});
}

// Names both NPCs by default. A test that wants a quest with nobody to hand it in to overwrites
// npcResponserId with kNoQuestNpc.
Ref<MSG::MsgQuestBaseInfo> Base(std::uint32_t questId, eQuestStatus status) {
    const auto base = MakeRef<MSG::MsgQuestBaseInfo>();
    base->questId = questId;
    base->questStatus = static_cast<std::uint32_t>(status);
    base->npcGiverId = kGiver;
    base->npcResponserId = kResponder;
    return base;
}

class QuestStore : public testing::Test, public Tracked, protected test::OwnSandbox {
protected:
    // The change listener is added last, after the world entry has settled and the tables are in
    // place, so the list of changes starts without anything from the entry.
    QuestStore() {
        test::LoadSampleTables({"Message"});
        NetMgr::Instance().Init();
        test::EnterWorldAtGate(server, [](sandbox::Session&) {});
        test::Settle(server);
        FillQuestTables();
        quests.Init();
        quests.OnQuestChangeAction.Add(this,
                                       [this](Ref<QuestInfo> quest) { changes.push_back(quest->questId); });
    }

    // The managers outlive the test: the next one would hear every message twice, over this one's connection.
    ~QuestStore() override {
        quests.Release();
        NetMgr::Instance().OnApplicationQuitEvent();
        NetMgr::Instance().Release();
    }

    // Puts the same single target on each quest in the message, whatever the table says, and sends
    // no targets when targetId is 0. Syncing quest 15 with target 1 therefore gives it a talk,
    // though its row names target 2.
    void Sync(std::initializer_list<Ref<MSG::MsgQuestBaseInfo>> bases, std::uint32_t targetId = 0) {
        MSG::MsgQuestAcceptedQuestSync sync;
        for (const auto& base : bases) {
            const auto entry = MakeRef<MSG::MsgQuestInfo>();
            entry->baseInfo = base;
            if (targetId != 0) {
                const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
                target->questTargetId = targetId;
                entry->questTarget.push_back(target);
            }
            sync.questInfoList.push_back(entry);
        }
        test::Deliver(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }

    // The message has NPC IDs of its own beside those inside the quest record. Both default to 0
    // here, so the two sets differ unless a test makes them agree.
    void State(Ref<MSG::MsgQuestBaseInfo> base, std::uint32_t giver = 0, std::uint32_t responder = 0) {
        MSG::MsgQuestStateSync sync;
        sync.questNpcInfo = std::move(base);
        sync.npcGiverId = giver;
        sync.npcResponserId = responder;
        test::Deliver(MSG_QUEST_QUEST_STATE_SYNC, sync);
    }

    /// The sandbox role holds none of these quests, so it refuses each request.
    List<Ref<MSG::MsgQuestGetRewardReq>> RewardRequests() {
        // The refusals arrive while Settle runs, so the error has to be allowed before it. Settle
        // also gives the requests time to reach the server, whose log is read next.
        test::AllowErrors("OnQuestErrReturnSync -> 82");
        test::Settle(server);
        return server.Wire().All<MSG::MsgQuestGetRewardReq>(MSG_QUEST_GET_REWARD_REQ);
    }

    QuestMgr& quests = QuestMgr::Instance();
    // Quest IDs in the order the change event reported them, repeats included.
    List<std::uint32_t> changes;
};

TEST(QuestTables, RewardsListInTheirOrderAndTargetsLinkBack) {
    // Items pair with counts by position: in row 1, item 2001 gets 5, item 0 is dropped together
    // with its count of 1, and 2003 gets 7. Its pet list starts with 0, so pet 7 is not given. The
    // diamonds come before the gold in the result, although the columns stand the other way round.
    test::FillTable<QuestRewardConfigMgr>(kRewardColumns,
                                          {"1|100|50|10|0;7|2001;0;2003|5;1;7|4", "2|0|0|0|7;0|2001;2002|5"});
    test::FillTable<QuestTargetConfigMgr>(kTargetColumns, {"1|100"});
    // Quest 5 names target 9, which has no row: an error is logged and the target is left out, so
    // one of two remains. Quests 5 and 6 both use target 1, whose link back holds a single quest,
    // and the later row wins.
    test::FillTable<QuestConfigMgr>(kQuestColumns, {"5|1|1;9|1", "6|2|1"});
    test::ExpectError("no config key 9");

    // Writes each reward as type:id x number, so one comparison covers both the values and the
    // order.
    const auto describe = [](const RewardList& rewards) {
        List<std::string> shown;
        for (const Ref<RewardItem>& reward : rewards) {
            shown.push_back(
                Format("{0}:{1}x{2}", static_cast<int>(reward->rwdType), reward->id, reward->number));
        }
        return shown;
    };
    const QuestConfigMgr& table = QuestConfigMgr::Instance();
    EXPECT_EQ(describe(table.GetConfig(5)->QuestReward->GetRewardItemList()),
              (List<std::string>{"100:0x100", "2:0x10", "1:0x50", "200:2001x5", "200:2003x7", "300:4x0"}));
    // An item without a count is left out; a first pet of 0 means none, a later one is a pet.
    EXPECT_EQ(describe(QuestRewardConfigMgr::Instance().GetConfig(2)->GetRewardItemList()),
              (List<std::string>{"200:2001x5", "500:7x0", "500:0x0"}));
    EXPECT_FALSE(table.GetConfig(6)->QuestReward);
    EXPECT_EQ(table.GetConfig(5)->QuestTarget.size(), 1U);
    EXPECT_EQ(QuestTargetConfigMgr::Instance().GetConfig(1)->QuestCfg.Lock()->ID, 6U);
}

TEST_F(QuestStore, MainQuestFinishedByTheHeldOne) {
    // Main-line quests follow one another, so the one held tells which are behind it. With 15 in
    // progress, 12 is done; with 12 in progress it is not, and with 10 complete 12 is still ahead.
    // Holding nothing counts every main-line quest asked here as finished, while branch quest 20
    // is not finished by a main-line one.
    const struct {
        std::uint32_t held;
        eQuestStatus status;
        std::uint32_t asked;
        bool finished;
    } cases[] = {
        {15, eQS_InComplete, 12, true}, {12, eQS_Complete, 12, true}, {12, eQS_InComplete, 12, false},
        {10, eQS_Complete, 12, false},  {0, eQS_None, 12, true},      {15, eQS_InComplete, 20, false},
    };
    for (const auto& [held, status, asked, finished] : cases) {
        // Empties the store, so that no case sees the quest held in the case before it. A held ID
        // of 0 then leaves it empty.
        quests.OnDisConnecAction();
        if (held != 0) {
            Sync({Base(held, status)});
        }
        EXPECT_EQ(quests.IsMainQuestFinished(asked), finished) << held << " " << asked;
    }
}

TEST_F(QuestStore, AStateSyncTakesItsOwnNpcIdsAndZeroWithoutThem) {
    Sync({Base(12, eQS_InComplete)}, 1);
    State(Base(12, eQS_InComplete));
    // The store updates this same object in place: the reference taken here shows the responder of
    // 77 that a later sync brings.
    const Ref<QuestInfo> quest = quests.GetQuestInfo(12);
    EXPECT_EQ(quest->npcGiverId, 0U) << "not the ids inside its quest record";
    EXPECT_EQ(quest->npcResponserId, 0U);
    State(Base(12, eQS_InComplete), 0, 77);
    EXPECT_EQ(quest->npcResponserId, 77U);
    // One entry for each of the two state syncs; the accepted-quest sync before them raised no
    // change event.
    EXPECT_EQ(changes, (List<std::uint32_t>{12, 12}));

    // Its responder is now NPC 0, not none: completing it claims nothing by itself.
    State(Base(12, eQS_Complete));
    EXPECT_TRUE(RewardRequests().empty());
}

TEST_F(QuestStore, CompletionClaimsAtOnceOnlyWithoutResponderOrForADelivery) {
    // Four completions follow and three claims are expected. Quest 12 has no responder and claims
    // on both kinds of sync, and quest 15 claims for its delivery in spite of having a responder.
    // Quest 20 has a responder and was synced with only its talk target, so it waits for the
    // player to hand it in.
    Sync({Base(12, eQS_InComplete), Base(15, eQS_InComplete), Base(20, eQS_InComplete)}, 1);
    auto nobody = Base(12, eQS_Complete);
    nobody->npcResponserId = kNoQuestNpc;
    Sync({nobody}, 1);
    State(Base(12, eQS_Complete), 0, kNoQuestNpc);
    Sync({Base(15, eQS_Complete)}, 2);
    State(Base(20, eQS_Complete), 0, kResponder);
    const auto requests = RewardRequests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(requests[0]->questId, 12U);
    EXPECT_EQ(requests[0]->npcId, kNoQuestNpc);
    EXPECT_EQ(requests[1]->questId, 12U) << "the state sync claims again, unanswered or not";
    EXPECT_EQ(requests[2]->questId, 15U);
    EXPECT_EQ(requests[2]->npcId, kResponder);
}

TEST_F(QuestStore, OverQuestsStayUntilTheNextStateSync) {
    List<std::uint32_t> finished;
    quests.OnQuestFinishedAction.Add(this, [&](Ref<QuestInfo> quest) { finished.push_back(quest->questId); });
    // A quest that arrives already over is reported as finished but stays in the store. The state
    // sync below is about quest 12, and still it is what clears quest 10 out.
    Sync({Base(10, eQS_Over), Base(12, eQS_InComplete)}, 1);
    EXPECT_EQ(finished, (List<std::uint32_t>{10}));
    EXPECT_TRUE(quests.GetQuestInfo(10));
    State(Base(12, eQS_InComplete));
    EXPECT_FALSE(quests.GetQuestInfo(10));
    EXPECT_EQ(quests.GetMainQuestId(), 12U);
}

TEST_F(QuestStore, TargetSyncsMatchSlotAndTarget) {
    // Only slot 0 is filled, and it holds target 1. The first three syncs each miss: the right
    // slot with target 3, slot 10, which does not exist, and slot 1 with the target that belongs
    // to slot 0. They must leave no change event behind; the fourth matches on both and is taken.
    Sync({Base(20, eQS_InComplete)}, 1);
    const auto sync = [](std::uint32_t index, std::uint32_t targetId, std::uint32_t count) {
        MSG::MsgQuestTargetStateSync message;
        message.questId = 20;
        message.index = index;
        message.targetStatus = MakeRef<MSG::MsgQuestTargetStatus>();
        message.targetStatus->questTargetId = targetId;
        message.targetStatus->currentCount = count;
        message.targetStatus->isCompleted = true;
        test::Deliver(MSG_QUEST_QUEST_TARGET_STATE_SYNC, message);
    };
    sync(0, 3, 1);
    sync(10, 1, 1);
    sync(1, 1, 1);
    EXPECT_TRUE(changes.empty());
    sync(0, 1, 1);
    EXPECT_TRUE(quests.GetQuestInfo(20)->IsQuestTargetFinish(1));
    EXPECT_EQ(changes, (List<std::uint32_t>{20}));
}

// A window that keeps what it showed of the quests compares this count; a change it missed would show stale.
TEST_F(QuestStore, EveryChangeToTheQuestsHeldMovesTheCount) {
    const auto target = [](std::uint32_t index, std::uint32_t targetId) {
        MSG::MsgQuestTargetStateSync message;
        message.questId = 20;
        message.index = index;
        message.targetStatus = MakeRef<MSG::MsgQuestTargetStatus>();
        message.targetStatus->questTargetId = targetId;
        message.targetStatus->currentCount = 1;
        test::Deliver(MSG_QUEST_QUEST_TARGET_STATE_SYNC, message);
    };
    // The steps share one store and run in this order, each on what the ones before it left. The
    // target sync, for instance, needs the quest that the first step delivers.
    const struct {
        const char* what;
        std::function<void()> act;
        bool changes;
    } steps[] = {
        {"an accepted-quest sync", [&] { Sync({Base(20, eQS_InComplete)}, 1); }, true},
        {"a target sync", [&] { target(0, 1); }, true},
        {"a target sync for another slot", [&] { target(1, 1); }, false},
        {"a state sync", [&] { State(Base(20, eQS_InComplete)); }, true},
        {"an accept",
         [] {
             MSG::MsgQuestAcceptQuestRes accepted;
             accepted.questId = 12;
             accepted.questTarget = {1};
             test::Deliver(MSG_QUEST_ACCEPT_QUEST_RES, accepted);
         },
         true},
        {"a giver sync",
         [] {
             MSG::MsgQuestNpcGiverSync sync;
             sync.npcId = kGiver;
             sync.questNpcGiverInfo = {Base(20, eQS_InComplete)};
             test::Deliver(MSG_QUEST_NPC_GIVER_SYNC, sync);
         },
         true},
        {"a quest over", [&] { State(Base(20, eQS_Over)); }, true},
        {"a disconnect", [] { LoginMgr::Instance().OnDisConnecAction(); }, true},
    };
    for (const auto& step : steps) {
        // Only whether the count moved is compared, so one message may move it by more than one.
        const std::uint32_t before = quests.Changes();
        step.act();
        EXPECT_EQ(quests.Changes() != before, step.changes) << step.what;
    }
}

TEST_F(QuestStore, AnOpenWindowCheckGoesForEveryQuestThatAsksForAWindow) {
    Sync({Base(12, eQS_InComplete)}, 1);
    Sync({Base(30, eQS_InComplete)}, 4);
    Sync({Base(31, eQS_Complete)}, 5);
    // The window reported is the arena, yet quest 30, which asks for the league, sends a request
    // as well, and so does quest 31 although it is complete. Quest 12 has a talk target and sends
    // none.
    QuestCheckMgr().SendCheckOpenUI(QuestCheckMgr::eCUT_Arena);
    test::Settle(server);
    const auto requests = server.Wire().All<MSG::MsgQuestCheckOpenUIReq>(MSG_QUEST_CHECKOPENUI_REQ);
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0]->questId, 30U);
    EXPECT_EQ(requests[1]->questId, 31U);
    EXPECT_EQ(requests[1]->uiType, 1U);
}

TEST_F(QuestStore, GiverSyncsIndexNpcsUntilADisconnect) {
    MSG::MsgQuestNpcGiverSync sync;
    sync.npcId = kGiver;
    // Quest 20 appears twice but is indexed once for the NPC. Quest 99 has no table row: it is
    // logged as an error, yet still held and indexed, with a null config that readers have to
    // expect.
    sync.questNpcGiverInfo = {Base(20, eQS_Available), Base(99, eQS_Available), Base(20, eQS_Available)};
    test::Deliver(MSG_QUEST_NPC_GIVER_SYNC, sync);
    test::ExpectError("no config key 99");
    EXPECT_EQ(quests.GetNpcGiverQuestDict().Get(kGiver), (List<std::uint32_t>{20, 99}));
    EXPECT_FALSE(quests.GetQuestInfo(99)->questCfg);
    // Raised on the login manager and not on the store, so this also checks that the store hears
    // of a disconnect from there. Both the quests and the index by NPC must be gone.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(quests.GetAllQuestInfo().empty());
    EXPECT_TRUE(quests.GetNpcGiverQuestDict().Get(kGiver).empty());
}

}  // namespace
}  // namespace wm
