/*
 * Turns queued events into input state that holds for a frame. `BeginFrame`, hooked to the scene
 * loop's input phase, clears what lasts one frame, applies events in order until one must wait,
 * and then raises `OnFrame`. Nothing here locks, so `Post` belongs on the thread that runs the
 * frames.
 */
#include "engine/platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/platform/display.h"
#include "engine/scene/scene_loop.h"

namespace wm::Input {
namespace {

using Keys = std::bitset<static_cast<int>(Key::Count)>;

struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vec2 pointer;
    bool hovers = false;
    float wheel = 0;
    Keys held;
    Keys pressed;
    Keys released;
    bool textEntry = false;
};

InputState& State() {
    static InputState& state = *new InputState;
    return state;
}

Touch* FindTouch(int fingerId) {
    // The pointer is good only until `touches` next grows or shrinks.
    const auto found = std::ranges::find(State().touches, fingerId, &Touch::fingerId);
    return found == State().touches.end() ? nullptr : &*found;
}

// A touch shows one phase a frame, so whatever follows its beginning or its end has to wait.
bool MustWait(const InputEvent& event) {
    const auto* touchEvent = std::get_if<TouchEvent>(&event);
    const Touch* touch = touchEvent ? FindTouch(touchEvent->fingerId) : nullptr;
    return touch && (touch->phase == TouchPhase::Began || touch->IsOver());
}

void Apply(const TouchEvent& event) {
    InputState& state = State();
    state.pointer = event.position;
    state.hovers = false;
    // Moves within a frame add up: x going from 10 to 14 to 20 gives a delta of 4 + 6 = 10. A
    // second `Began` for a finger already down counts as a move, and a move or end of an unknown
    // finger only sets the pointer.
    if (Touch* touch = FindTouch(event.fingerId)) {
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    } else if (event.phase == TouchPhase::Began) {
        state.touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}});
    }
}

void Apply(const MouseMoveEvent& event) {
    State().pointer = event.position;
    State().hovers = true;
}

void Apply(const WheelEvent& event) {
    State().wheel += event.notches;
}

void Apply(const KeyEvent& event) {
    InputState& state = State();
    const auto index = static_cast<std::size_t>(event.key);
    // During text entry a press counts as not held, so a key held from before is released at its
    // next repeat. Comparing with the old state keeps repeats from marking a key pressed again.
    const bool held = event.down && !state.textEntry;
    if (state.held[index] != held) {
        state.held[index] = held;
        (held ? state.pressed : state.released).set(index);
    }
    if (event.down) {
        Guard("Key", [&] { OnKey()(event); });
    }
}

void Apply(const TextEvent& event) {
    Guard("Text entry", [&] { OnText()(event.text); });
}

void BeginFrame() {
    InputState& state = State();
    // Touches that are over have had their frame and go first. The others must leave `Began`
    // before the queue is read, or `MustWait` would hold back their next event for good.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    state.wheel = 0;
    state.pressed.reset();
    state.released.reset();
    // For a tap queued as `Began` and `Ended`, this frame applies the first and stops at the
    // second, which the next frame takes. Everything behind a waiting event waits too, which keeps
    // the order.
    while (!state.queue.empty() && !MustWait(state.queue.front())) {
        const InputEvent event = std::move(state.queue.front());
        state.queue.pop_front();
        std::visit([](const auto& specific) { Apply(specific); }, event);
    }
    Guard("Input", OnFrame());
}

[[maybe_unused]] const bool kHooked = (SceneLoop::On(SceneLoop::Phase::Input).Add(nullptr, BeginFrame), true);

}  // namespace

void Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

const std::vector<Touch>& Touches() {
    return State().touches;
}

Vec2 PointerPosition() {
    return State().pointer;
}

bool PointerHovers() {
    return State().hovers;
}

float Wheel() {
    return State().wheel;
}

bool IsKeyHeld(Key key) {
    return State().held.test(static_cast<std::size_t>(key));
}

bool WasKeyPressed(Key key) {
    return State().pressed.test(static_cast<std::size_t>(key));
}

Event<const KeyEvent&>& OnKey() {
    static Event<const KeyEvent&> event;
    return event;
}

Event<const std::string&>& OnText() {
    static Event<const std::string&> event;
    return event;
}

Event<>& OnFrame() {
    static Event<> event;
    return event;
}

void SetTextEntry(bool active) {
    State().textEntry = active;
    if (!Display::IsShown()) {
        return;
    }
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool IsTextEntryActive() {
    return State().textEntry;
}

void ReleaseAll() {
    InputState& state = State();
    // Drops what was not yet applied, or an older press could follow the releases. These go
    // through the queue themselves, so touches and keys still read as held until the next frame.
    state.queue.clear();
    for (const Touch& touch : state.touches) {
        Post(TouchEvent{touch.fingerId, TouchPhase::Canceled, touch.position});
    }
    for (std::size_t index = 0; index < state.held.size(); ++index) {
        if (state.held[index]) {
            Post(KeyEvent{.key = static_cast<Key>(index), .down = false});
        }
    }
}

void Reset() {
    // Subscribers to the three events are kept outside this state and remain.
    State() = InputState();
}

}  // namespace wm::Input
