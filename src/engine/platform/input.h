#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace wm {

enum class TouchPhase : int { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its left button is down. In screen pixels.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
};

// clang-format off
/// `Escape` is also a phone's back key.
enum class Key : int {
    None, Escape, Return, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count,
};
// clang-format on

/// A held key repeats its `down` event.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    bool control = false;
    bool shift = false;
};

struct TouchEvent {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

/// The mouse moved, pressed or not.
struct MouseMoveEvent {
    Vec2 position;
};

/// Positive notches turn away from the user.
struct WheelEvent {
    float notches = 0;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<TouchEvent, MouseMoveEvent, WheelEvent, KeyEvent, TextEvent>;

/// The state of the input devices in this frame.
namespace Input {

/// Queues an event for the next frame. The window and tests both come in here. However quick a tap is, its
/// beginning and its end are seen in different frames.
void Post(InputEvent event);

/// In the order they began. A touch is still listed in the frame in which it ends.
const std::vector<Touch>& Touches();

/// Of the mouse or of the latest touch.
Vec2 PointerPosition();

/// True when the mouse, rather than a finger, last moved the pointer.
bool PointerHovers();

float Wheel();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

/// Raised when a key goes down or repeats.
Event<const KeyEvent&>& OnKey();
Event<const std::string&>& OnText();

/// Raised at the start of each frame, once the state above is up to date.
Event<>& OnFrame();

/// Brings up the on-screen keyboard or the input method. Meanwhile keys type: only `OnKey` reports them.
void SetTextEntry(bool active);
bool IsTextEntryActive();

/// Cancels every touch and releases every key, as when the window loses the focus.
void ReleaseAll();

/// Forgets every event, touch, key and the pointer at once, as a new process has them: for tests.
void Reset();

}  // namespace Input

}  // namespace wm
