#include <random>

#include "battle/fight_mgr.h"
#include "engine/gui/controls/button.h"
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

// With every function open, the monkey can wander from window to window for long; after this many actions
// away from the world it is led back, to show that there is a way.
constexpr int kLongestStay = 600;
constexpr int kMostStepsBack = 30;
// The HUD looks again at whether it may show a little after a window closes.
constexpr float kHudShowSeconds = 1.5F;
// Beyond this, a screen without a way out that a touch reaches, and without the HUD, is a dead end.
constexpr float kLongestHudWait = 5;

// The names that the windows give their ways out, the plainest first; a number may follow them.
constexpr std::string_view kWaysOut[] = {"BackButton", "CloseButton", "NoButton",   "CancelButton",
                                         "ExitButton", "NextButton",  "BlurButton", "OkButton",
                                         "YesButton",  "BgSprite"};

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

    bool IsInTheWorld() const { return IsShown("WalkJoystick"); }

    // As a player would: the front window's way out, again and again. False when there is none to touch.
    bool WalkBackToTheWorld() {
        for (int step = 0; step < kMostStepsBack && !IsInTheWorldOrAFight(); ++step) {
            const Handle<Button> wayOut = AwaitWayOut();
            if (!wayOut) {
                return IsInTheWorldOrAFight();
            }
            stepsBack.push_back(wayOut->GetNode()->Path());
            Tap(wayOut);
            Settle();
            static_cast<void>(RunUntil([this] { return IsInTheWorldOrAFight(); }, kHudShowSeconds));
        }
        return IsInTheWorldOrAFight();
    }

    // A window that a battle's end brings back shows its way out only once it has come in; the world may come
    // back instead.
    Handle<Button> AwaitWayOut() {
        Handle<Button> wayOut;
        static_cast<void>(RunUntil(
            [&] {
                wayOut = FrontWayOut();
                return wayOut || IsInTheWorldOrAFight();
            },
            kLongestHudWait));
        return wayOut;
    }

    // A way out may start a battle, such as a league match found meanwhile; the monkey fights it.
    bool IsInTheWorldOrAFight() const { return IsInTheWorld() || FightMgr::Instance().IsInFight(); }

    List<std::string> stepsBack;

    static std::string OpenWindows() {
        List<std::string> names;
        for (const Handle<BaseUI>& window : UIMgr::Instance().GetAllOpenUIList()) {
            names.push_back(window->ResourceName());
        }
        return Join(names, ", ");
    }

    // Every way out that the open windows hold, and whether it is switched on, for the failure.
    static std::string WindowsWaysOut() {
        List<std::string> found;
        for (const Handle<BaseUI>& window : UIMgr::Instance().GetAllOpenUIList()) {
            const Handle<Node> root = window->GetSceneNode();
            for (const Handle<Button>& button :
                 root ? root->GetAllInChildren<Button>() : List<Handle<Button>>()) {
                const Handle<Node> node = button->GetNode();
                if (IsWayOut(node->Name())) {
                    found.push_back(
                        Format("{0} {1}", node->Path(), node->ActiveInHierarchy() ? "on" : "off"));
                }
            }
        }
        return Join(found, ", ");
    }

    // What keeps each way out from the touch, for the failure.
    std::string CoveredWaysOut() {
        List<std::string> reasons;
        for (const std::string_view name : kWaysOut) {
            for (const Handle<Button>& button : WaysOut(name)) {
                try {
                    TouchPoint(button);
                } catch (const Error& error) {
                    reasons.push_back(error.what());
                }
            }
        }
        return Join(reasons, "; ");
    }

private:
    static bool IsWayOut(std::string_view name) {
        return std::ranges::any_of(kWaysOut,
                                   [name](std::string_view wayOut) { return name.starts_with(wayOut); });
    }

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

    List<Handle<Button>> WaysOut(std::string_view name) {
        return Find("UI Root")->GetAllInChildren<Button>(false).FindAll(
            [name](const Handle<Button>& button) { return button->GetNode()->Name().starts_with(name); });
    }

    // Only a control that a touch reaches counts, so a cover's way out comes before the window's below.
    Handle<Button> FrontWayOut() {
        for (const std::string_view name : kWaysOut) {
            for (const Handle<Button>& button : WaysOut(name)) {
                if (CanTap(button)) {
                    return button;
                }
            }
        }
        return nullptr;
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
    if (!EnterWorldAsVeteran()) {
        return;
    }
    ASSERT_GT(PetMgr::Instance().GetAllPetInfo(true).Count(), kLargeCollection);
    GuideMgr::Instance().GetGuideModule<NormalGuideModule>()->GuideHandle(kWelcomeGuide);
    int stay = 0;
    for (int action = 0; action < (test::ThoroughSeed() ? kAllActions : kSampleActions); ++action) {
        Act();
        if (IsShown("HalvorLoginUI/LoginContainer")) {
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

}  // namespace
}  // namespace wm
