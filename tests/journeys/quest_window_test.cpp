/*
 * Walks one role through the quest window twice, before and after accepting a quest. Sandbox
 * commands prepare the role, and a shared lambda opens the window each time. The first visit reads
 * the rows and taps Go; once QuestMgr reports quest 101 as incomplete, the second visit checks
 * that its row shows progress.
 */
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kHairdresser = 100004;
constexpr std::uint32_t kDailyQuests = 21;
// The row's name changes with the quest: quest 101 is found here before it is accepted and under
// 202000101 afterwards.
constexpr char kRibbons[] = "QuestInfoUI/203000101";
constexpr Vec3 kQuietCorner{-1, 0, -3};

eQuestStatus StatusOf(std::uint32_t questId) {
    // A quest the client does not hold yet reads as eQS_None, so this can be polled from the
    // start.
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(questId);
    return quest ? quest->questStatus : eQuestStatus::eQS_None;
}

TEST_F(Journey, QuestWindow) {
    EnterWorld();
    Gm(Format("openfunc {0}", kDailyQuests));
    Gm("setquest 102 4");
    WaitUntil("the hairdresser",
              [] { return SceneObjectMgr::Instance().GetNpcObjectByCfgId(kHairdresser) != nullptr; });
    // The menu gives way to the talk button near the townsfolk, so the window opens from a quiet corner.
    const auto openWindow = [this] {
        // The walk's callback writes to this local whatever its two flags say, so the wait must
        // stay in the same call as the walk.
        bool arrived = false;
        AutoWalkMgr::Instance().WalkToCurScenePosition(kQuietCorner,
                                                       [&arrived](bool, bool) { arrived = true; });
        WaitUntil("the quiet corner", [&arrived] { return arrived; });
        WaitFor("MainIconUI/QuestButton");
        Tap("MainIconUI/QuestButton");
        WaitFor("QuestInfoUI");
    };

    // The menu opens the daily tab; the story tab lists the quests.
    openWindow();
    EXPECT_TRUE(Shows("Moon Pass"));
    EXPECT_FALSE(IsShown("QuestInfoUI/TabButton3"));
    Shot("quest_window_daily");
    Tap("QuestInfoUI/TabButton1");
    WaitForText("Ribbons for the Fair");
    EXPECT_TRUE(Shows("Rematch in the Grass"));
    EXPECT_EQ(TextOf("QuestInfoUI/202000102/NumberLabel"), "0/1");
    EXPECT_FALSE(IsShown(Format("{0}/TargetProgressBar", kRibbons)));
    EXPECT_TRUE(IsShown(Format("{0}/ItemWidget3", kRibbons)));
    EXPECT_FALSE(IsShown(Format("{0}/ItemWidget6", kRibbons)));
    Shot("quest_window_story");

    // Go walks to the giver, whose talk accepts it.
    Tap(Format("{0}/GoButton", kRibbons));
    WaitUntilGone("QuestInfoUI");
    WaitUntil("the accept", [] { return StatusOf(101) == eQuestStatus::eQS_InComplete; });
    Settle();
    Shot("quest_window_accepted");

    openWindow();
    Tap("QuestInfoUI/TabButton1");
    WaitFor("QuestInfoUI/202000101/TargetProgressBar");
    EXPECT_EQ(TextOf("QuestInfoUI/202000101/NumberLabel"), "0/1");
    Shot("quest_window_progress");
}

}  // namespace
}  // namespace wm
