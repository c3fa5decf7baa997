#include <random>

#include "engine/gui/gui_input.h"
#include "engine/gui/ui_root.h"
#include "pets/pet_mgr.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/normal_guide_module.h"
#include "support/game/journey.h"
#include "support/game/thorough.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr int kSampleActions = 1200;
constexpr std::uint32_t kWelcomeGuide = 1;
constexpr int kAllActions = 20000;

// The veteran's team and storage together; fewer means that the preset fell short.
constexpr int kLargeCollection = 40;

// The monkey leaves any window by chance well within this many actions, if there is a way out.
constexpr int kLongestStay = 1000;

class MonkeyJourney : public test::Journey {
protected:
    void Act() {
        const int roll = Pick(100);
        if (roll < 70) {
            TapAt(PointOnAControl());
        } else if (roll < 80) {
            TapAt(AnyPoint());
        } else if (roll < 95) {
            Swipe(PointOnAControl(), AnyPoint());
        } else {
            PressKey(Key::Escape);
        }
        Step(Pick(3));
    }

    // The trainer card's log-out is a way out of the world too; the monkey takes the road back in.
    void LogInAgain() {
        LogIn();
        WaitFor("LoginUI");
        Tap("LoginUI/StartButton");
        WaitUntilGone("LoadingUI");
        Settle();
    }

private:
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    Vec2 AnyPoint() {
        const Rect screen = GuiSpace::ScreenRect();
        std::uniform_real_distribution<float> share;
        return screen.min + screen.Size() * Vec2{share(random), share(random)};
    }

    // Each control that a few random points hit is as likely as any other, whatever its size.
    Vec2 PointOnAControl() {
        constexpr int kProbes = 60;
        OrderedMap<Handle<EventListener>, Vec2> controls;
        for (int probe = 0; probe < kProbes; ++probe) {
            const Vec2 point = AnyPoint();
            controls.TryAdd(GuiInput::HitTest(point), point);
        }
        return controls.Values()[Pick(controls.Count())];
    }

    void Swipe(Vec2 from, Vec2 to) {
        constexpr int kLongestHoldFrames = 20;
        TouchDown(from);
        TouchMove(to);
        Step(Pick(kLongestHoldFrames));
        TouchUp(to);
    }

    std::mt19937 random{test::ThoroughSeed().value_or(1)};
};

// A role with all there is to look at: the first run makes it, the second plays with it from a fresh start.
TEST_F(MonkeyJourney, Monkey) {
    // A new player's guides darken the screen and take the taps; the monkey must find its way all the same.
    newToGuides = true;
    if (!RestoreSavedRole()) {
        EnterWorld();
        Gm("veteran");
        const test::Rerun run = RerunWithSavedRole();
        EXPECT_TRUE(run.hasPassed) << run.report;
        return;
    }
    EnterWorld();
    ASSERT_GT(PetMgr::Instance().GetAllPetInfo(true).Count(), kLargeCollection);
    GuideMgr::Instance().GetGuideModule<NormalGuideModule>()->GuideHandle(kWelcomeGuide);
    int stay = 0;
    for (int action = 0; action < (test::ThoroughSeed() ? kAllActions : kSampleActions); ++action) {
        Act();
        if (IsShown("HalvorLoginUI/LoginContainer")) {
            LogInAgain();
        }
        stay = IsShown("WalkJoystick") ? 0 : stay + 1;
        ASSERT_LT(stay, kLongestStay) << "No way back to the world from: " << Join(VisibleTexts(), " | ");
    }
}

}  // namespace
}  // namespace wm
