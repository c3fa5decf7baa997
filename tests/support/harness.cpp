// The harness's clock and what it can do; what it can see is in harness_looking.cpp.
#include "support/harness.h"

#include <chrono>
#include <ranges>
#include <thread>

#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/gui/atlas.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "support/test_font.h"
#include "support/visible_widgets.h"

namespace wm::test {
namespace {

using namespace std::chrono_literals;

// A fixed start lets everything that reads the wall clock show the same time in each run.
constexpr auto kStartTime = std::chrono::sys_days(std::chrono::June / 12 / 2024) + 12h;
constexpr auto kLongWait = 60s;
constexpr auto kBusyPause = 200us;

// The centre first, then a grid over the rest.
constexpr std::array kProbes{0.5F, 0.3F, 0.7F, 0.1F, 0.9F, 0.02F, 0.98F};

// Rounds up to whole frames, at least one. The thousandth taken off first keeps a rounding error
// from adding a frame: a quotient of 30.00001 gives 30, while 30.2 gives 31 and 0 gives 1.
int FramesIn(float seconds) {
    return std::max(CeilToInt(seconds / Harness::kFrameSeconds - 1e-3F), 1);
}

// A node that listens is measured by its hit rectangle, any other by its widgets' bounds. The
// result is in GUI space and cut to the screen, so probes do not fall outside the visible part.
Rect AreaOf(Node& node) {
    const Handle<EventListener> listener = node.Get<EventListener>();
    const std::optional<Rect> local = listener ? listener->HitRect() : WidgetBounds(node, node);
    if (!node.ActiveInHierarchy() || !local) {
        throw Error(Format("{0} is hidden", node.Path()));
    }
    return Intersection(TransformRect(node.LocalToWorld(), *local), GuiSpace::ScreenRect());
}

// Tries up to 49 points, row by row. In an area 200 by 100 from the origin, the first is (100, 50)
// and the second (60, 50). A hit on an unwanted node only moves the search on.
std::optional<Vec2> FindPoint(const Rect& area, const std::function<bool(Handle<Node>)>& isWanted) {
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (const Handle<EventListener> hit = GuiInput::HitTest(point); hit && isWanted(hit->GetNode())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Harness::Harness() {
    WallClock::StepFrom(kStartTime);
    Screen::SetSize(kScreen16x9.width, kScreen16x9.height);
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    Atlas::SetDefault(nullptr);
    Font::SetDefault(DefaultFontIsPacked() ? nullptr : TestFont());
}

Harness::~Harness() {
    // The last picture needs the scene, so it comes before the application shuts down.
    EndPictures();
    Input::ReleaseAll();
    Application::Shutdown();
    Localiser::Set(nullptr);
}

void Harness::EndPictures() {
    Guard("The last picture", [this] { WriteNumberedPicture("end"); });
    shootsActions = false;
}

void Harness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Waits before each frame rather than once per call, as a frame may itself give the other
        // side new work.
        WaitWhileBusy();
        // What the workers decode arrives in the frame after it was asked for, however loaded the machine.
        Workers::WaitForAll();
        SceneLoop::RunFrame(kFrameSeconds);
    }
}

// However slow the machine, the wait goes on: a program that hangs is ended by its runner's own limit, and
// the warning tells what it waited for.
void Harness::WaitWhileBusy() {
    const auto warnAt = std::chrono::steady_clock::now() + kLongWait;
    bool hasWarned = false;
    while (IsBusy()) {
        if (!hasWarned && std::chrono::steady_clock::now() > warnAt) {
            Log::Warning(
                "What holds the clock (the server, the back end or another player) has not finished in a "
                "minute");
            hasWarned = true;
        }
        std::this_thread::sleep_for(kBusyPause);
        // Frames of no length let the client go on reading and answering while game time stands
        // still. Without them, a server waiting for the client's reply could stay busy for good.
        SceneLoop::RunFrame(0);
    }
}

// Asking the sandbox is a round trip to its thread, some tens of microseconds each time.
bool Harness::IsBusy() {
    // With no condition set by HoldClockWhile, nothing holds the clock.
    if (!busy) {
        return false;
    }
    const auto began = std::chrono::steady_clock::now();
    const bool isBusy = busy();
    // Adds up the real time spent on asking alone, apart from the pauses and frames between.
    asking += std::chrono::steady_clock::now() - began;
    return isBusy;
}

void Harness::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

// The timeout counts game frames, not real time. The condition is checked before the first step
// and again after the last, so three frames allow four checks, and one that holds at once costs no
// frame.
bool Harness::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    for (int framesLeft = FramesIn(timeoutSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Harness::HoldClockWhile(std::function<bool()> isBusy) {
    // An empty function lifts the hold.
    busy = std::move(isBusy);
}

Handle<Node> Harness::Root() {
    if (!root) {
        root = UIRoot::Create("TestRoot", UIRoot::Fit::Whole)->GetNode();
    }
    return root;
}

Handle<Node> Harness::Build(std::string_view xml) {
    const Handle<Node> built = ParsePrefab(xml)->Instantiate(Root());
    Step();
    return built;
}

Handle<Node> Harness::Open(std::string_view address) {
    const Handle<Node> opened = Assets::Load<Prefab>(address)->Instantiate(Root());
    // A prefab may be stored inactive, so it is switched on before the frame that lets it start.
    opened->SetActive(true);
    Step();
    return opened;
}

// Looks for a point in three passes, from the strictest to the loosest: one that hits the node
// itself, then one that hits something beneath it, then one that hits the listener around it. A
// target that takes its own touches is thus not touched through a child while a point of its own
// is free.
Vec2 Harness::TouchPoint(const Target& target) const {
    const Handle<Node> node = target.Require();
    const Rect area = AreaOf(*node);
    // A caption stands for the button around it, and a list for its cells.
    const Handle<EventListener> own = node->GetInParent<EventListener>();
    const Handle<Node> ownNode = own ? own->GetNode() : nullptr;
    const auto isInside = [&](Handle<Node> hit) { return hit->IsChildOf(node); };
    std::optional<Vec2> point = FindPoint(area, [&](Handle<Node> hit) { return hit == node; });
    point = point ? point : FindPoint(area, isInside);
    // Only a node that shows something may borrow the listener around it, or an empty caption
    // would pass as touchable. The area is still the caption's, so the touch lands there and not
    // elsewhere on the button.
    if (!point && HasVisibleWidget(*node)) {
        point = FindPoint(area, [&](Handle<Node> hit) { return hit == ownNode; });
    }
    if (point) {
        return *point;
    }
    // The centre is tested once more only to name what lies on top in the error.
    if (const Handle<EventListener> cover = GuiInput::HitTest(area.Center())) {
        throw Error(
            Format("{0} cannot be touched: {1} takes the touch", node->Path(), cover->GetNode()->Path()));
    }
    throw Error(Format("{0} cannot be touched: it is out of sight or does not listen", node->Path()));
}

bool Harness::CanTap(const Target& target) const {
    try {
        // A hidden, covered or unlistening target shows itself by the Error that TouchPoint
        // throws, which here simply means no.
        TouchPoint(target);
        return true;
    } catch (const Error&) {
        return false;
    }
}

void Harness::Tap(const Target& target) {
    BeforeAction("tap", *target.Require());
    TapAt(TouchPoint(target));
}

void Harness::TapText(std::string_view text) {
    const List<Handle<Label>> labels = VisibleWidgets<Label>();
    // Searched from the back, so of several labels with the same text the last one listed is
    // tapped. The whole plain text must match, not a part of it.
    for (const Handle<Label>& label : labels.Items() | std::views::reverse) {
        if (label->PlainText() == text) {
            return Tap(label);
        }
    }
    throw Error(Format("No label shows \"{0}\", only: {1}", text, Join(VisibleTexts(), " | ")));
}

void Harness::LongPress(const Target& target, float seconds) {
    BeforeAction("hold", *target.Require());
    // Found once, so the finger is lifted where it came down even if the target has moved
    // meanwhile.
    const Vec2 point = TouchPoint(target);
    TouchDown(point);
    RunFor(seconds);
    TouchUp(point);
}

void Harness::Drag(const Target& target, Vec2 delta, float seconds) {
    BeforeAction("drag", *target.Require());
    const Vec2 from = TouchPoint(target);
    Swipe(from, from + delta, seconds);
}

void Harness::DragTo(const Target& target, const Target& destination, float seconds) {
    BeforeAction("drag", *target.Require());
    // Only the start must be touchable. The destination need only be visible, and its centre is
    // used whatever lies over it.
    Swipe(TouchPoint(target), AreaOf(*destination.Require()).Center(), seconds);
}

void Harness::Swipe(Vec2 from, Vec2 to, float seconds) {
    const int frames = FramesIn(seconds);
    TouchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With four frames, the moves reach 0.25, 0.5, 0.75 and 1 of the way. The last is already
        // at `to`, so the release adds no movement; with touch and release the swipe takes six
        // frames.
        TouchMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    TouchUp(to);
}

void Harness::Scroll(const Target& target, float notches) {
    BeforeAction("scroll", *target.Require());
    // The pointer is moved first, in the same frame, so that the wheel turns over the target and
    // not where the mouse was before.
    Input::Post(MouseMoveEvent{GuiSpace::ToScreen(TouchPoint(target))});
    Input::Post(WheelEvent{notches});
    Step();
}

void Harness::Type(const Target& target, std::string_view text) {
    Tap(target);
    // Control and A select the old text, so that what is typed replaces it; for an empty text,
    // Backspace has to delete the selection instead.
    PressKey(Key::A, true);
    if (text.empty()) {
        PressKey(Key::Backspace);
    } else {
        TypeText(text);
    }
}

void Harness::TypeText(std::string_view text) {
    Input::Post(TextEvent{std::string(text)});
    Step();
}

void Harness::PressKey(Key key, bool control, bool shift) {
    Input::Post(KeyEvent{key, true, control, shift});
    // Press and release are posted together and reach the game in one frame.
    Input::Post(KeyEvent{key, false, control, shift});
    Step();
}

void Harness::TapAt(Vec2 point) {
    TouchDown(point);
    TouchUp(point);
}

void Harness::TouchDown(Vec2 point, int fingerId) {
    PostTouch(TouchPhase::Began, point, fingerId);
}

void Harness::TouchMove(Vec2 point, int fingerId) {
    PostTouch(TouchPhase::Moved, point, fingerId);
}

void Harness::TouchUp(Vec2 point, int fingerId) {
    PostTouch(TouchPhase::Ended, point, fingerId);
}

void Harness::PostTouch(TouchPhase phase, Vec2 point, int fingerId) {
    // Points are in GUI space up to here, while input events carry screen positions. Each phase
    // gets a frame of its own, so a tap takes two frames and the game sees the finger down before
    // it is lifted.
    Input::Post(TouchEvent{fingerId, phase, GuiSpace::ToScreen(point)});
    Step();
}

}  // namespace wm::test
