#include "support/game/monkey.h"
#include "battle/fight_mgr.h"
#include "pets/pet_mgr.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "support/game/thorough.h"

namespace wm {
namespace {

constexpr int kSampleActions = 1200;
constexpr std::uint32_t kWelcomeGuide = 1;
constexpr int kAllActions = 20000;

// The veteran's team and storage together; fewer means that the preset fell short.
constexpr int kLargeCollection = 40;

// With every function open, the monkey can wander from window to window for long; after this many actions
// away from the world it is led back, to show that there is a way.
constexpr int kLongestStay = 600;

class MonkeyJourney : public test::Monkey {
protected:
    MonkeyJourney() { random.seed(test::ThoroughSeed().value_or(1)); }
};

// A role with all there is to look at: the first run makes it, the second plays with it from a fresh start.
TEST_F(MonkeyJourney, Monkey) {
    // A new player's guides darken the screen and take the taps; the monkey must find its way all the same.
    newToGuides = true;
    if (!EnterWorldAsVeteran()) {
        return;
    }
    ASSERT_GT(PetMgr::Instance().GetAllPetInfo(true).Count(), kLargeCollection);
    GuideMgr::Instance().GetGuideModule<NormalGuideModule>()->GuideHandle(kWelcomeGuide);
    int stay = 0;
    for (int action = 0; action < (test::ThoroughSeed() ? kAllActions : kSampleActions); ++action) {
        Act();
        if (IsAtTheLogin()) {
            LogInAgain();
        }
        stay = IsInTheWorld() ? 0 : stay + 1;
        // A battle is left by fighting it, which the monkey does.
        if (stay >= kLongestStay && !FightMgr::Instance().IsInFight()) {
            const std::string windows = OpenWindows();
            stepsBack.clear();
            ASSERT_TRUE(WalkBackToTheWorld())
                << "No way back to the world from " << windows << " by " << Join(stepsBack, ", ") << " to "
                << OpenWindows() << " (" << CoveredWaysOut() << "; in the windows: " << WindowsWaysOut()
                << "): " << Join(VisibleTexts(), " | ");
            stay = 0;
        }
    }
}

// The last tap before the walk back was the trainer card's log-out: the login that comes up on the way is the
// road back in, not a window to tap away.
TEST_F(MonkeyJourney, Monkey_WalksBackInThroughTheLogin) {
    EnterWorld();
    // A log-out so soon after the start is refused.
    RunFor(QNSDKLogicMgr::kLogoutGuardSeconds);
    Tap("PlayerHeadUI/HeadButton");
    WaitFor("PlayerInfoUI/RightContainer/SwitchUserButton");
    Tap("PlayerInfoUI/RightContainer/SwitchUserButton");
    EXPECT_TRUE(WalkBackToTheWorld()) << "By " << Join(stepsBack, ", ") << " to " << OpenWindows();
    EXPECT_TRUE(stepsBack.Contains("the login")) << Join(stepsBack, ", ");
}

}  // namespace
}  // namespace wm
