#include "pvp/gyms/gym_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kWillowGym = 3;
constexpr std::uint32_t kWarden = 100010;
constexpr int kVillage = 1;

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
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // The warden at the gym's door asks first, and lets the player in on a yes.
    TapNpc(kWarden);
    WaitForText("Willow Gym");
    Tap("MessageBoxUI/YesButton");
    WaitFor("TimeCountUI");
    WaitForText("00:00:0");
    EXPECT_TRUE(GymMgr::Instance().IsInGym());
    FightToTheEnd();
    WaitUntil("the gym's second trainer",
              [] { return GymMgr::Instance().GetNpcDefeatedList().Count() == 1; });
    FightToTheEnd();
    WaitUntil("the gym's finish", [] { return GymMgr::Instance().GetGymFinishedCnt(kWillowGym) == 1; });
    WaitUntilGone("TimeCountUI");
    EXPECT_FALSE(GymMgr::Instance().IsInGym());
    EXPECT_TRUE(GymMgr::Instance().IsPassedGymBySceneId(kVillage));
}

}  // namespace
}  // namespace wm
