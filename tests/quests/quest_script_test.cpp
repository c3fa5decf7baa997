/*
 * Checks that the quest walker can take a quest from a script function. The script builds the
 * quest out of the program's own types and returns it, and the test reads the same fields back
 * from the walker. The two config tables are filled and the scripts started before AutoWalk asks
 * for the quest, because the expected title and target count come from those rows.
 */
#include "hotupdate/il_object_model.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_info.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "support/game/tables.h"
#include "support/harness.h"

namespace wm {
namespace {

/// A guild quest that only the script library knows, with its first target half done.
constexpr char kGuildQuests[] = R"(
    local Module = singleton("Hot.ConsortiaQuestModule")
    function Module:GetQuestInfo(questId)
        local quest = QuestInfo.New()
        quest:SetQuest(questId)
        quest.questStatus = 4
        local target = QuestTargetInfo.New()
        target:SetQuestTarget(1)
        target.currentCount = 2
        quest:SetTargetInfo(0, target)
        return quest
    end)";

TEST(QuestScripts, TheWalkerTakesAGuildQuestFromTheScripts) {
    test::FillTable<QuestTargetConfigMgr>(
        "ID|TargetType|TargetCount=1|Param1=0|CompleteMovieId=0|TargetSceneId=0|TargetPos|Param2=0|Param3=0|"
        "FightMovieId=0|ConsortiaGetRwdCnt=0",
        {"1|340|5|0|0|0|0;0;0"});
    // Quest 700 lists target 1 and leaves its reward cell blank.
    test::FillTable<QuestConfigMgr>(
        "ID|QuestType|QuestTarget|QuestReward=0|Title|AcceptMovieId=0|CompleteMovieId=0|IsFly=0|"
        "AvailableContent|"
        "Content",
        {"700|2|1||Guild errand"});
    ILApp::Instance().Start(kGuildQuests);
    QuestAutoWalkMgr& walker = QuestAutoWalkMgr::Instance();
    walker.AutoWalk(700);
    const Ref<QuestInfo> quest = walker.GetQuestInfo();
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->questCfg->Title, "Guild errand");
    // The script set the status as the bare number 4, which has to arrive as this enum value.
    EXPECT_EQ(quest->questStatus, eQuestStatus::eQS_InComplete);
    EXPECT_EQ(quest->GetTargetInfo(0)->currentCount, 2U);
    EXPECT_EQ(quest->GetTargetInfo(0)->questTargetCfg->TargetCount, 5U);
}

}  // namespace
}  // namespace wm
