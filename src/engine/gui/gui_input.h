#pragma once

#include "engine/base/event.h"
#include "engine/gui/event_listener.h"

namespace wm {

/// One touch as the GUI follows it. Positions and movements are in the GUI's world space.
struct GuiPointer {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 totalDelta;
    Handle<EventListener> pressed;
    Handle<EventListener> dragged;
};

/// Hands touches, the wheel and the keyboard to event listeners, at the start of each frame.
namespace GuiInput {

inline constexpr float kLongPressSeconds = 0.5F;

/// How far a touch moves before it is a drag.
inline constexpr float kDragThreshold = 14;

/// The touch whose event is being raised; between events, the latest one.
const GuiPointer& Current();

/// The listener that a touch at this point of the GUI's world would reach, leaving out those on and below
/// `ignored`.
Handle<EventListener> HitTest(Vec2 worldPoint, Handle<Node> ignored = nullptr);

/// Whether a listener lies under this screen position.
bool IsOverGui(Vec2 screenPosition);

/// Whether the mouse is over a listener, or a touch of this frame began on one.
bool IsPointerOverGui();

/// Whether a touch that began on this node or below it is still down.
bool IsPressed(Handle<Node> target);

Handle<EventListener> Hovered();
Handle<EventListener> Selected();
void Select(Handle<EventListener> listener);

/// The touch being raised has taken away what it touched, as an answer closes its box at once: when the next
/// touch begins at about the same place within a double tap's time, it reaches nothing, so that the second
/// half of a double tap does not land on whatever lay beneath.
void SwallowRepeat();

/// Forgets the touches under way, the guard against a repeat and the hovered and selected listeners, with no
/// event: for a test's end, so that the next test's first touch is not taken for the repeat of a tap before
/// it.
void Reset();

/// Raised for every touch that begins, before the listener hears of it, with the node it hit or with none.
Event<Handle<Node>>& OnAnyPress();

/// Raised for every click, after the listener's own event.
Event<Handle<Node>>& OnAnyClick();

}  // namespace GuiInput

}  // namespace wm
