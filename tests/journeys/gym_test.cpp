#include "pvp/gyms/gym_mgr.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kCloverGym = 1;
constexpr std::uint32_t kWarden = 100103;
constexpr int kMeadow = 2;
// The main-line quest that the gym's pass completes.
constexpr std::uint32_t kCloverGymQuest = 13;

class GymJourney : public Journey {
protected:
    void FightToTheEnd() {
        FightUntilTheResult();
        LeaveBattle();
    }
};

TEST_F(GymJourney, Gym) {
    EnterWorld();
    ReachLevel(20);
    // Each trainer fights with its whole line-up.
    Gm("addpet 8 30");
    Gm(Format("setquest {0} {1}", kCloverGymQuest, static_cast<int>(eQuestStatus::eQS_InComplete)));
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // Over in the meadow, the warden at the gym's door asks first, and lets the player in on a yes. The next
    // function that the levels opened waits for the new scene.
    Gm("scene 2");
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitUntilGone("FuncOpenUI");
    TapNpc(kWarden);
    WaitForText("Clover Gym:");
    Tap("MessageBoxUI/YesButton");
    WaitFor("TimeCountUI");
    WaitForText("00:00:0");
    EXPECT_TRUE(GymMgr::Instance().IsInGym());
    FightToTheEnd();
    WaitUntil("the gym's second trainer",
              [] { return GymMgr::Instance().GetNpcDefeatedList().Count() == 1; });
    FightToTheEnd();
    WaitUntil("the gym's finish", [] { return GymMgr::Instance().GetGymFinishedCnt(kCloverGym) == 1; });
    WaitUntilGone("TimeCountUI");
    EXPECT_FALSE(GymMgr::Instance().IsInGym());
    EXPECT_TRUE(GymMgr::Instance().IsPassedGymBySceneId(kMeadow));
    WaitUntil("the gym's quest done", [] {
        const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(kCloverGymQuest);
        return quest && quest->questStatus == eQuestStatus::eQS_Complete;
    });
}

}  // namespace
}  // namespace wm
