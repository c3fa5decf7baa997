/*
 * Turns touches, the mouse and the keyboard into calls of the listeners' handlers. `RunFrame`
 * drops the gestures that ended in the frame before, passes each touch to `Follow`, which begins,
 * moves, holds or ends its gesture, and follows the mouse last. All of it shares one
 * `DispatchState`, whose `current` is set before a touch's handlers run, so that they can ask for
 * their pointer. A handler may switch off or destroy what it is called on, so listeners are kept
 * as handles and tested again before use.
 */
#include "engine/gui/gui_input.h"

#include <algorithm>
#include <ranges>

#include "engine/base/clock.h"
#include "engine/gui/draw/gui_order.h"
#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"

namespace wm::GuiInput {
namespace {

// One touch from its beginning to its end. With `over` set it stays in the list until the next
// `RunFrame` erases it.
struct Gesture {
    GuiPointer pointer;

    /// The pressed listener and those above it.
    List<Handle<EventListener>> chain;
    double beganAt = 0;
    // Stays set once the touch has passed the threshold, even if it comes back to where it began.
    bool moved = false;
    bool dragging = false;
    bool longPressed = false;
    bool over = false;
};

// About a fingertip, and the time that a double tap's two halves take at the most.
constexpr float kRepeatRadius = 40;
constexpr double kRepeatSeconds = 0.3;

struct RepeatGuard {
    Vec2 position;
    double until = 0;
};

struct DispatchState {
    std::vector<Gesture> gestures;
    RepeatGuard repeat;
    GuiPointer current;
    Handle<EventListener> hovered;
    Handle<EventListener> selected;
};

DispatchState& State() {
    // Never destroyed, so code that runs while the program shuts down can still reach it.
    static DispatchState& state = *new DispatchState;
    return state;
}

// A standard exception from a handler is logged and goes no further, so the remaining events of
// the touch are still raised.
template <class E, class... Args>
void Raise(const Handle<EventListener>& listener, E EventListener::* event, const Args&... args) {
    if (!listener || !(*listener.*event)) {
        return;
    }
    // Fetched before the call, since the handler may destroy the listener and the log still wants
    // its node.
    const Handle<Node> target = listener->GetNode();
    try {
        (*listener.*event)(args...);
    } catch (const std::exception& error) {
        LogCaught("Input on " + (target ? target->Path() : "a destroyed node"), error);
    }
}

bool IsListening(const Handle<EventListener>& listener) {
    return listener && listener->IsActiveAndEnabled();
}

// Nearest first, up to the root. Nodes without an active listener are passed over, not taken as
// the end.
List<Handle<EventListener>> ChainFrom(const Handle<EventListener>& listener) {
    List<Handle<EventListener>> chain;
    for (Handle<Node> at = listener ? listener->GetNode() : nullptr; at; at = at->Parent()) {
        if (const Handle<EventListener> one = at->Get<EventListener>(); IsListening(one)) {
            chain.push_back(one);
        }
    }
    return chain;
}

template <class E>
Handle<EventListener> NearestSubscribed(const Handle<EventListener>& from, E EventListener::* event) {
    return ChainFrom(from).Find([event](const auto& one) { return static_cast<bool>(*one.*event); });
}

// Solved in the plane of the screen, so that it also holds for a node whose z scale is zero.
bool Covers(const EventListener& listener, Vec2 worldPoint) {
    const Mat4& transform = listener.GetNode()->LocalToWorld();
    const Vec2 right(transform[0]);
    const Vec2 up(transform[1]);
    const Vec2 offset = worldPoint - Vec2(transform[3]);
    // Zero when the transform squashes the listener to a line or a point, which cannot be hit or
    // divided by.
    const float determinant = right.x * up.y - right.y * up.x;
    if (determinant == 0) {
        return false;
    }
    // Cramer's rule with the division left for last: at a scale of 2, an offset of (6, 4) gives
    // (12, 8) here and, over a determinant of 4, the local point (3, 2).
    const Vec2 local(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x);
    const std::optional<Rect> area = listener.HitRect();
    return area && area->Contains(local / determinant);
}

void Begin(Gesture& gesture) {
    const Handle<EventListener> pressed = gesture.pointer.pressed;
    const Handle<Node> target = pressed ? pressed->GetNode() : nullptr;
    Guard("Input", [&] { OnAnyPress()(target); });
    // A press on nothing passes a null listener and so clears the selection.
    Select(pressed);
    for (const Handle<EventListener>& listener : gesture.chain) {
        Raise(listener, &EventListener::onPressWithin, true);
    }
    Raise(pressed, &EventListener::onPress, true);
}

// A refusal by `acceptsDrag` lets the next listener up the chain have the drag.
bool TakesDrag(const Handle<EventListener>& listener, Vec2 totalDelta) {
    bool takes = IsListening(listener) && listener->onDrag;
    if (takes && listener->acceptsDrag) {
        Guard("Input", [&] { takes = listener->acceptsDrag(totalDelta); });
    }
    return takes;
}

void Move(Gesture& gesture) {
    GuiPointer& pointer = gesture.pointer;
    gesture.moved |= glm::length(pointer.totalDelta) > kDragThreshold;
    if (gesture.moved && !gesture.dragging) {
        // While nobody takes the drag, `dragging` stays false and the chain is asked again at each
        // further movement, with the new total.
        pointer.dragged =
            gesture.chain.Find([&](const auto& one) { return TakesDrag(one, pointer.totalDelta); });
        gesture.dragging = static_cast<bool>(pointer.dragged);
        // The first step makes up for the threshold, so that what is dragged stays under the finger.
        pointer.delta = pointer.totalDelta;
        // Copied again so that `onDragStart` finds the dragged listener and the widened delta in
        // `Current`: steps of 10 and 6 in one direction pass the threshold of 14 together, and the
        // first delta is 16.
        State().current = pointer;
        Raise(pointer.dragged, &EventListener::onDragStart);
    }
    // `onDragStart` or an earlier step may have switched the listener off.
    if (IsListening(pointer.dragged)) {
        Raise(pointer.dragged, &EventListener::onDrag, pointer.delta);
    }
}

void Hold(Gesture& gesture) {
    const Handle<EventListener> pressed = gesture.pointer.pressed;
    if (!gesture.moved && !gesture.longPressed && IsListening(pressed) && pressed->onLongPress &&
        Time::UnscaledNow() - gesture.beganAt >= kLongPressSeconds) {
        // Set before the event, so that it is raised once a touch; it also keeps the release from
        // being a click.
        gesture.longPressed = true;
        Raise(pressed, &EventListener::onLongPress);
    }
}

void EndDrag(const GuiPointer& pointer, bool canceled) {
    if (const Handle<Node> dragged = pointer.dragged->GetNode(); !canceled) {
        // What is dragged lies under the finger and would hide the place it is dropped on, so it
        // is left out.
        const Handle<EventListener> below = HitTest(pointer.position, dragged);
        Raise(NearestSubscribed(below, &EventListener::onDrop), &EventListener::onDrop, dragged);
    }
    // Comes after the drop, and also for a cancelled drag, which has no drop.
    Raise(pointer.dragged, &EventListener::onDragEnd);
}

// A resting touch is not tested again, since a pressed button may have shrunk from under it.
bool IsClick(const Gesture& gesture) {
    // A touch that moved but that nobody took as a drag still clicks if it ends on the listener it
    // began on.
    const Handle<EventListener>& pressed = gesture.pointer.pressed;
    return !gesture.dragging && !gesture.longPressed && IsListening(pressed) && pressed->IsTouchable() &&
           (!gesture.moved || HitTest(gesture.pointer.position) == pressed);
}

void End(Gesture& gesture, bool canceled) {
    const Handle<EventListener> pressed = gesture.pointer.pressed;
    // Decided before any handler below runs, since those may move, hide or switch off what was
    // pressed.
    const bool clicks = !canceled && IsClick(gesture);
    // Set first, so that `IsPressed` no longer counts this touch when the handlers ask.
    gesture.over = true;
    if (gesture.pointer.dragged) {
        EndDrag(gesture.pointer, canceled);
    }
    Raise(pressed, &EventListener::onPress, false);
    Raise(pressed, &EventListener::onRelease);
    for (const Handle<EventListener>& listener : gesture.chain) {
        Raise(listener, &EventListener::onPressWithin, false);
    }
    if (clicks && pressed) {
        // Taken before `onClick`, which may destroy the listener; `OnAnyClick` is raised all the
        // same.
        const Handle<Node> target = pressed->GetNode();
        Raise(pressed, &EventListener::onClick);
        Guard("Input", [&] { OnAnyClick()(target); });
    }
}

// Only the very next touch can be the second half; any touch ends the guard.
bool IsRepeat(Vec2 position) {
    const RepeatGuard repeat = std::exchange(State().repeat, {});
    // A touch 0.2 seconds after `SwallowRepeat` and 30 units away is a repeat; one 50 units away
    // is not.
    return Time::UnscaledNow() < repeat.until && glm::distance(position, repeat.position) <= kRepeatRadius;
}

void Follow(const Touch& touch) {
    std::vector<Gesture>& gestures = State().gestures;
    const Vec2 position = GuiSpace::FromScreen(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // A repeat is still followed, but as a touch on nothing: `OnAnyPress` gets no node and the
        // selection is cleared.
        const Handle<EventListener> hit = IsRepeat(position) ? nullptr : HitTest(position);
        gestures.push_back({{touch.fingerId, position, {}, {}, hit}, ChainFrom(hit), Time::UnscaledNow()});
        State().current = gestures.back().pointer;
        return Begin(gestures.back());
    }
    const auto gesture =
        std::ranges::find(gestures, touch.fingerId, [](const Gesture& one) { return one.pointer.fingerId; });
    // A finger whose beginning is not on record, as after `Reset`, is ignored until it touches
    // anew.
    if (gesture == gestures.end()) {
        return;
    }
    GuiPointer& pointer = gesture->pointer;
    pointer.delta = position - std::exchange(pointer.position, position);
    pointer.totalDelta += pointer.delta;
    State().current = pointer;
    // Movement is handled before the end, so a touch that moves and lifts in one frame can still
    // drag and drop.
    if (pointer.delta != Vec2(0)) {
        Move(*gesture);
    }
    if (touch.IsOver()) {
        End(*gesture, touch.phase == TouchPhase::Canceled);
    } else {
        Hold(*gesture);
    }
}

void FollowMouse() {
    const Vec2 position = GuiSpace::FromScreen(Input::PointerPosition());
    // While a button is held the hover stays as it was.
    if (Input::Touches().empty()) {
        const Handle<EventListener> now = Input::PointerHovers() ? HitTest(position) : nullptr;
        // The new listener is stored before either event, so `Hovered` already tells it to both
        // handlers.
        if (const Handle<EventListener> before = std::exchange(State().hovered, now); before != now) {
            Raise(before, &EventListener::onHover, false);
            Raise(now, &EventListener::onHover, true);
        }
    }
    if (Input::Wheel() != 0) {
        Raise(NearestSubscribed(HitTest(position), &EventListener::onScroll), &EventListener::onScroll,
              Input::Wheel());
    }
}

void RunFrame() {
    // Ended gestures are kept until here so that `IsPointerOverGui` counts them for the rest of
    // their last frame.
    std::erase_if(State().gestures, [](const Gesture& gesture) { return gesture.over; });
    // A selected listener that was switched off or destroyed gives up the selection before the
    // touches are handled.
    if (!IsListening(State().selected)) {
        Select(nullptr);
    }
    for (const Touch& touch : Input::Touches()) {
        Follow(touch);
    }
    FollowMouse();
}

template <class E, class Argument>
void RaiseOnSelected(E EventListener::* event, const Argument& argument) {
    if (const Handle<EventListener> selected = State().selected; IsListening(selected)) {
        Raise(selected, event, argument);
    }
}

// Only the initialiser's effect matters: it hooks the dispatch to the input as the program starts.
[[maybe_unused]] const bool kHooked = [] {
    Input::OnFrame().Add(nullptr, RunFrame);
    Input::OnKey().Add(nullptr, [](const KeyEvent& key) { RaiseOnSelected(&EventListener::onKey, key); });
    Input::OnText().Add(nullptr,
                        [](const std::string& text) { RaiseOnSelected(&EventListener::onText, text); });
    return true;
}();

}  // namespace

const GuiPointer& Current() {
    return State().current;
}

void SwallowRepeat() {
    State().repeat = {State().current.position, Time::UnscaledNow() + kRepeatSeconds};
}

void Reset() {
    State() = {};
}

Handle<EventListener> HitTest(Vec2 worldPoint, Handle<Node> ignored) {
    const GuiOrder& order = GuiOrder::Current();
    // Walked backwards, so that of several listeners under the point the last in the GUI's order
    // wins.
    for (const auto& slot : order.Listeners() | std::views::reverse) {
        const GuiLayer& layer = order.LayerOf(slot);
        EventListener& listener = *slot.element;
        // A listener that is too faint, clipped away here or behind the scene lets the touch
        // through to the next.
        if (listener.IsTouchable() && !layer.behindScene && layer.clip.Contains(worldPoint) &&
            order.AlphaOf(slot) >= Widget::kFaintestAlpha && Covers(listener, worldPoint) &&
            !(ignored && listener.GetNode()->IsChildOf(ignored))) {
            return &listener;
        }
    }
    return nullptr;
}

bool IsOverGui(Vec2 screenPosition) {
    return static_cast<bool>(HitTest(GuiSpace::FromScreen(screenPosition)));
}

bool IsPointerOverGui() {
    if (State().gestures.empty()) {
        return static_cast<bool>(State().hovered);
    }
    // The chain is asked rather than `pressed`, so a touch still counts after its listener was
    // destroyed.
    return std::ranges::any_of(State().gestures,
                               [](const Gesture& gesture) { return !gesture.chain.empty(); });
}

bool IsPressed(Handle<Node> target) {
    return target && std::ranges::any_of(State().gestures, [&](const Gesture& gesture) {
               const Handle<EventListener>& pressed = gesture.pointer.pressed;
               return !gesture.over && pressed && pressed->GetNode()->IsChildOf(target);
           });
}

Handle<EventListener> Hovered() {
    return State().hovered;
}

Handle<EventListener> Selected() {
    return State().selected;
}

void Select(Handle<EventListener> listener) {
    const Handle<EventListener> before = std::exchange(State().selected, listener);
    if (before == listener) {
        return;
    }
    Raise(before, &EventListener::onSelect, false);
    // The handler just called may have selected another listener; this one is then not told that
    // it was selected.
    if (State().selected == listener) {
        Raise(listener, &EventListener::onSelect, true);
    }
}

Event<Handle<Node>>& OnAnyPress() {
    static Event<Handle<Node>> event;
    return event;
}

Event<Handle<Node>>& OnAnyClick() {
    static Event<Handle<Node>> event;
    return event;
}

}  // namespace wm::GuiInput
