#include "support/game/monkey.h"

#include "battle/fight_mgr.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/ui_root.h"
#include "ui/framework/ui_mgr.h"

namespace wm::test {
namespace {

constexpr int kMostStepsBack = 30;
// Tips queue up; more than this over a login is a tip that does not go.
constexpr int kMostTipsAtALogin = 10;
// The HUD looks again at whether it may show a little after a window closes.
constexpr float kHudShowSeconds = 1.5F;
// Beyond this, a screen without a way out that a touch reaches, and without the HUD, is a dead end.
constexpr float kLongestHudWait = 5;

// The names that the windows give their ways out, the plainest first; a number may follow them.
constexpr std::string_view kWaysOut[] = {"BackButton", "CloseButton", "NoButton",   "CancelButton",
                                         "ExitButton", "NextButton",  "BlurButton", "OkButton",
                                         "YesButton",  "BgSprite"};

bool IsWayOut(std::string_view name) {
    return std::ranges::any_of(kWaysOut,
                               [name](std::string_view wayOut) { return name.starts_with(wayOut); });
}

}  // namespace

void Monkey::Act() {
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

void Monkey::LogInAgain() {
    // A tip that came with the logout, such as the connection's, may lie over the login once it is ready.
    WaitFor("HalvorLoginUI/LoginContainer");
    WaitUntilGone("WaitingUI");
    for (int tip = 0; tip < kMostTipsAtALogin && TapAwayTip(); ++tip) {
        Settle();
    }
    LogIn();
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    WaitUntilGone("LoadingUI");
    Settle();
}

bool Monkey::IsInTheWorld() const {
    return IsShown("WalkJoystick");
}

bool Monkey::IsInTheWorldOrAFight() const {
    return IsInTheWorld() || FightMgr::Instance().IsInFight();
}

bool Monkey::IsAtTheLogin() const {
    return IsShown("HalvorLoginUI/LoginContainer");
}

bool Monkey::WalkBackToTheWorld() {
    for (int step = 0; step < kMostStepsBack && !IsInTheWorldOrAFight(); ++step) {
        const Handle<Button> wayOut = AwaitWayOut();
        // A tap just before the walk may have been the trainer card's log-out, whose login comes up on the
        // way: its background is no way out, the login is.
        if (IsAtTheLogin()) {
            stepsBack.push_back("the login");
            LogInAgain();
            continue;
        }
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

std::string Monkey::OpenWindows() {
    List<std::string> names;
    for (const Handle<BaseUI>& window : UIMgr::Instance().GetAllOpenUIList()) {
        names.push_back(window->ResourceName());
    }
    return Join(names, ", ");
}

std::string Monkey::WindowsWaysOut() {
    List<std::string> found;
    for (const Handle<BaseUI>& window : UIMgr::Instance().GetAllOpenUIList()) {
        const Handle<Node> root = window->GetSceneNode();
        for (const Handle<Button>& button :
             root ? root->GetAllInChildren<Button>() : List<Handle<Button>>()) {
            const Handle<Node> node = button->GetNode();
            if (IsWayOut(node->Name())) {
                found.push_back(Format("{0} {1}", node->Path(), node->ActiveInHierarchy() ? "on" : "off"));
            }
        }
    }
    return Join(found, ", ");
}

std::string Monkey::CoveredWaysOut() {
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

Handle<Button> Monkey::AwaitWayOut() {
    Handle<Button> wayOut;
    static_cast<void>(RunUntil(
        [&] {
            if (IsAtTheLogin()) {
                return true;
            }
            wayOut = FrontWayOut();
            return wayOut || IsInTheWorldOrAFight();
        },
        kLongestHudWait));
    return wayOut;
}

Handle<Button> Monkey::FrontWayOut() {
    // The GUI is searched once: a long game holds every window that it opened.
    const List<Handle<Button>> buttons = ActiveButtons();
    for (const std::string_view name : kWaysOut) {
        for (const Handle<Button>& button : buttons) {
            if (button->GetNode()->Name().starts_with(name) && CanTap(button)) {
                return button;
            }
        }
    }
    return nullptr;
}

List<Handle<Button>> Monkey::ActiveButtons() {
    return Find("UI Root")->GetAllInChildren<Button>(false);
}

List<Handle<Button>> Monkey::WaysOut(std::string_view name) {
    return ActiveButtons().FindAll(
        [name](const Handle<Button>& button) { return button->GetNode()->Name().starts_with(name); });
}

int Monkey::Pick(int count) {
    return std::uniform_int_distribution(0, count - 1)(random);
}

Vec2 Monkey::AnyPoint() {
    const Rect screen = GuiSpace::ScreenRect();
    std::uniform_real_distribution<float> share;
    return screen.min + screen.Size() * Vec2{share(random), share(random)};
}

Vec2 Monkey::PointOnAControl() {
    constexpr int kProbes = 60;
    OrderedMap<Handle<EventListener>, Vec2> controls;
    for (int probe = 0; probe < kProbes; ++probe) {
        const Vec2 point = AnyPoint();
        controls.TryAdd(GuiInput::HitTest(point), point);
    }
    return controls.Values()[Pick(controls.Count())];
}

void Monkey::Swipe(Vec2 from, Vec2 to) {
    constexpr int kLongestHoldFrames = 20;
    TouchDown(from);
    TouchMove(to);
    Step(Pick(kLongestHoldFrames));
    TouchUp(to);
}

}  // namespace wm::test
