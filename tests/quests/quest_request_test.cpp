// The player may talk to a giver or a responder again before the server has answered the last talk: with a
// second tap, the HUD's talk button, or the quest walker arriving. Each talk carries out its first entry
// again and asks the server again; the server refuses what it has already done.
#include "protocol/world/npc.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_mgr.h"
#include "quests/talk/movie_talk_mgr.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/npc_world.h"
#include "support/log_check.h"
#include "world/npc/npc_object.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eQuestStatus;

// Kestrel offers branch quest 9; the elder's welcome plays a movie when it is accepted; the tailor takes back
// the errand of quest 101.
constexpr std::uint32_t kWelcome = 1;
constexpr std::uint32_t kCatching = 9;
constexpr std::uint32_t kTailorsErrand = 101;

class QuestRequests : public test::NpcWorld {
protected:
    QuestRequests()
        : NpcWorld([](sandbox::Session& session) { sandbox::RunGmCommand(session, "setquest 1 1"); }) {
        WaitForTownsfolk();
    }

    /// The server's answers to as many talks, come in one frame.
    void TalkRepliesFrom(std::uint32_t npc, int talks) {
        MSG::MsgNpcTalkRes reply;
        reply.npcid = Npc(npc)->GetID();
        for (int talk = 0; talk < talks; ++talk) {
            Receive(MSG_NPC_TALK_RES, reply);
        }
        Run();
    }

    void Gm(const char* command) {
        server.WithSession([&](sandbox::Session& session) { sandbox::RunGmCommand(session, command); });
        Run();
    }

    static eQuestStatus StatusOf(std::uint32_t questId) {
        const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(questId);
        return quest ? quest->questStatus : eQS_None;
    }

    int Accepts() { return server.Wire().Count(MSG_QUEST_ACCEPT_QUEST_REQ); }
};

TEST_F(QuestRequests, EachTalkBeforeTheAnswerAsksToAccept) {
    ASSERT_EQ(StatusOf(kCatching), eQS_Available);
    test::AllowErrors("OnQuestErrReturnSync -> 3");
    TalkRepliesFrom(kTrainer, 3);
    EXPECT_EQ(Accepts(), 3);
    EXPECT_EQ(StatusOf(kCatching), eQS_InComplete);
}

TEST_F(QuestRequests, ATalkWhileTheAcceptMovieShowsAsksAgain) {
    TalkRepliesFrom(kElder, 1);
    ASSERT_EQ(MovieTalkMgr::Instance().QueuedMovies(), 1U);
    ASSERT_EQ(StatusOf(kWelcome), eQS_Available);
    test::AllowErrors("OnQuestErrReturnSync -> 3");
    TalkRepliesFrom(kElder, 1);
    EXPECT_EQ(Accepts(), 2);
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Fight, eGameStage::eGS_Main);
    EXPECT_EQ(StatusOf(kWelcome), eQS_InComplete);
}

TEST_F(QuestRequests, EachTalkToTheResponderClaims) {
    Gm("setquest 101 3");
    ASSERT_EQ(StatusOf(kTailorsErrand), eQS_Complete);
    test::AllowErrors("OnQuestErrReturnSync -> 82");
    TalkRepliesFrom(kTailor, 2);
    EXPECT_EQ(server.Wire().Count(MSG_QUEST_GET_REWARD_REQ), 2);
    EXPECT_EQ(StatusOf(kTailorsErrand), eQS_None) << "paid, and gone from the store";
}

}  // namespace
}  // namespace wm
