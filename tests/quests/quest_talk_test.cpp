/*
 * Checks which quest entries an NPC offers in its talk menu and when quest movies play. The
 * fixture places two NPCs in the scene, then quests reach the store through the same messages a
 * server sends, either as accepted quests or as offers of an NPC. The entries are then read from
 * the quest store, while the movie tests watch the movie queue and its begin event. An accept is
 * carried out only when its movie ends, so those tests also cover what happens in between.
 */
#include "protocol/pets/item.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk/movie_talk_mgr.h"
#include "quests/talk/npc_talk_injector.h"
#include "quests/talk/npc_talk_ui.h"
#include "quests/talk_entries/quest_target_talk_tool.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eQuestStatus;

/// Kestrel (row 100007) gives main-line quest 4 and branch quest 102, and is the fight of main-line quest 3;
/// Bramwell (100003) takes a Dew Tonic for quest 2.
constexpr std::uint32_t kKestrel = 700100007;
constexpr std::uint32_t kBramwell = 700100003;

class QuestTalk : public test::WindowTest {
protected:
    QuestTalk() {
        Place(kKestrel, 100007);
        Place(kBramwell, 100003);
    }

    // Stands the NPC at the position its own table row gives, under an object ID that the quest
    // messages use to name it.
    static void Place(std::uint32_t objectId, std::uint32_t cfgId) {
        const Ref<NpcConfig> row = NpcConfigMgr::Instance().GetConfig(cfgId);
        SceneObjectMgr::Instance().CreateNpcObject(objectId, row, row->Position);
    }

    // Delivers one accepted quest, with Kestrel as giver and Bramwell as responder whatever the
    // quest. A targetId of 0 sends it without targets, and completed then has no effect.
    void Hold(std::uint32_t questId, eQuestStatus status, std::uint32_t targetId = 0,
              bool completed = false) {
        MSG::MsgQuestAcceptedQuestSync sync;
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = questId;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(status);
        entry->baseInfo->npcGiverId = kKestrel;
        entry->baseInfo->npcResponserId = kBramwell;
        if (targetId != 0) {
            const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
            target->questTargetId = targetId;
            target->isCompleted = completed;
            entry->questTarget.push_back(target);
        }
        sync.questInfoList.push_back(entry);
        Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }

    // Offers the quests as available from this NPC, in the order given and with nobody to hand
    // them in to. That order matters to the test of how entries are sorted.
    void Give(std::uint32_t npcId, std::initializer_list<std::uint32_t> questIds) {
        MSG::MsgQuestNpcGiverSync sync;
        sync.npcId = npcId;
        for (const std::uint32_t questId : questIds) {
            const auto base = MakeRef<MSG::MsgQuestBaseInfo>();
            base->questId = questId;
            base->questStatus = static_cast<std::uint32_t>(eQS_Available);
            base->npcGiverId = npcId;
            base->npcResponserId = kNoQuestNpc;
            sync.questNpcGiverInfo.push_back(base);
        }
        Receive(MSG_QUEST_NPC_GIVER_SYNC, sync);
    }

    // Shows each entry as quest ID, colon, kind of entry. In the tests below 0 is an accept, 2 a
    // fight and 7 an item delivery, so "3:2" is the fight of quest 3.
    static List<std::string> Entries(std::uint32_t npcId) {
        List<std::string> shown;
        for (const Ref<NpcTalkItem>& item : QuestMgr::Instance().GetNpcTalkItems(npcId)) {
            shown.push_back(Format("{0}:{1}", item->itemParam->param1, item->itemParam->param2));
        }
        return shown;
    }
};

TEST_F(QuestTalk, MainLineEntriesComeFirstInTheOrderFound) {
    Give(kKestrel, {102, 4});
    Hold(3, eQS_InComplete, 1003);
    // Branch 102 was offered first, but the main line goes first; among the main line, the fight of quest 3
    // was found before the accept of quest 4.
    EXPECT_EQ(Entries(kKestrel), (List<std::string>{"3:2", "4:0", "102:0"}));
    // An NPC with no quests gives an empty list.
    EXPECT_TRUE(Entries(700999999).empty());
}

TEST_F(QuestTalk, AnItemDeliveryIsOfferedOnlyWhileTheItemIsHeld) {
    Hold(2, eQS_InComplete, 1002);
    // The quest is held and its target open, but without the item the NPC has nothing to offer.
    // The item sync below is the only thing that changes before the entry appears.
    EXPECT_TRUE(Entries(kBramwell).empty());
    MSG::MsgItemSync items;
    const auto tonic = MakeRef<MSG::MsgItemInfo>();
    tonic->itemId = 100100;
    tonic->overlap = 1;
    items.itemInfo.push_back(tonic);
    Receive(MSG_ITEM_SYNC, items);
    EXPECT_EQ(Entries(kBramwell), (List<std::string>{"2:7"}));
}

TEST_F(QuestTalk, ATargetsCompletionMoviePlaysOnEachSyncThatReportsItDone) {
    test::FillTable<QuestTargetConfigMgr>(
        "ID|TargetType|TargetCount=1|Param1=0|CompleteMovieId=0|TargetSceneId=0|TargetPos|Param2=0|Param3=0|"
        "FightMovieId=0|ConsortiaGetRwdCnt=0",
        {"1|100|1|100007|1"});
    // Quest 9 has no accept or completion movie of its own, so the movies counted can come only
    // from its target, whose CompleteMovieId is 1.
    test::FillTable<QuestConfigMgr>(
        "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|"
        "AvailableContent|"
        "Content",
        {"9|2|1||Nine"});
    int movies = 0;
    // Declared after the counter, so it is destroyed first, while the number its listener adds to
    // still exists.
    Tracked owner;
    MovieTalkMgr::Instance().OnMovieBeginAction.Add(&owner, [&movies] { ++movies; });
    Hold(9, eQS_InComplete, 1);
    MSG::MsgQuestTargetStateSync sync;
    sync.questId = 9;
    sync.targetStatus = MakeRef<MSG::MsgQuestTargetStatus>();
    sync.targetStatus->questTargetId = 1;
    sync.targetStatus->currentCount = 1;
    sync.targetStatus->isCompleted = true;
    Receive(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    // The same message again, with nothing new in it, plays the movie a second time: the report
    // itself sets it off, not the step from open to done. The third sync says not completed and
    // plays nothing, which leaves the total at 2.
    Receive(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    sync.targetStatus->isCompleted = false;
    Receive(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
    EXPECT_EQ(movies, 2);
}

TEST_F(QuestTalk, AnAcceptWaitsForItsMovieAndADisconnectDropsTheQuest) {
    Place(700100001, 100001);
    Hold(1, eQS_Available);
    MSG::MsgQuestAcceptQuestRes accepted;
    accepted.questId = 1;
    accepted.questTarget = {1001};
    // The answer only queues the accept movie. Until that ends, the store goes on showing the
    // quest as available.
    Receive(MSG_QUEST_ACCEPT_QUEST_RES, accepted);
    EXPECT_EQ(MovieTalkMgr::Instance().QueuedMovies(), 1U);
    EXPECT_EQ(QuestMgr::Instance().GetQuestInfo(1)->questStatus, eQS_Available);

    // The store is emptied by a disconnect; the movie, ended later, must not bring the quest back.
    QuestMgr::Instance().OnDisConnecAction();
    // The stage switch must leave the movie queued, or ending it below would prove nothing.
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Login, eGameStage::eGS_Main);
    ASSERT_EQ(MovieTalkMgr::Instance().QueuedMovies(), 1U);
    // Ends the movie by hand. What was waiting for its end now runs against an empty store and
    // must add nothing to it.
    NpcTalkUI::Instance().finishedHandler();
    EXPECT_EQ(MovieTalkMgr::Instance().QueuedMovies(), 0U);
    EXPECT_TRUE(QuestMgr::Instance().GetAllQuestInfo().empty());
}

}  // namespace
}  // namespace wm
