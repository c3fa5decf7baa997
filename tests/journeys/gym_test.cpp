#include "pvp/gyms/gym_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kCloverGym = 1;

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
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // The gym's own windows are the script library's; the sandbox lets one in by command.
    Gm("gym 1");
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
    EXPECT_TRUE(GymMgr::Instance().IsPassedGymBySceneId(2));
}

}  // namespace
}  // namespace wm
