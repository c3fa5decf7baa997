#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/gui/gui_element.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace wm {

/// Makes its node a target for touches, and tells what happens to it. The topmost enabled listener under a
/// touch takes it, subscribers or not; a disabled one lets it through. `GuiInput::Current` describes the
/// touch. An error in a subscriber is logged and costs that event only.
///
/// The area is `hitSize` around the node when that is set; else the node's widget, its clipping panel, or
/// the widgets below it. Fields: touchable (which brings the component with it), hitSize, hitPadding.
class EventListener : public GuiElement {
public:
    WM_COMPONENT_KIND(EventListener, GuiElement, kEventListener);

    /// The node's listener, added when it has none.
    static Handle<EventListener> Of(Handle<Node> target) { return target->GetOrAdd<EventListener>(); }

    bool IsTouchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }

    /// In the node's space. Empty when there is nothing to take the area from.
    std::optional<Rect> HitRect() const;

    void Describe(Fields& fields) override;

    /// Pressed and released here, with no drag or long press taken by anyone in between.
    Event<> onClick;

    /// True when a touch begins here, false when that touch ends, wherever and however it does.
    Event<bool> onPress;

    /// The same for a touch on this node or any below it.
    Event<bool> onPressWithin;

    /// Once, when a touch has rested here for `GuiInput::kLongPressSeconds`.
    Event<> onLongPress;

    /// Right after `onPress(false)`.
    Event<> onRelease;

    /// The mouse came or went.
    Event<bool> onHover;

    // A drag goes to the nearest listener, from the pressed one upwards, that has a subscriber to `onDrag`
    // and whose `acceptsDrag`, if set, agrees to the movement so far. Movements are in the GUI's world space.
    Callback<bool(Vec2 totalDelta)> acceptsDrag;
    Event<> onDragStart;
    Event<Vec2> onDrag;
    Event<> onDragEnd;

    /// A drag of that node ended over this one, or over one below it that has no subscriber.
    Event<Handle<Node>> onDrop;

    /// Notches of the wheel, to the nearest listener with a subscriber from the hovered one upwards.
    Event<float> onScroll;

    /// A press selects its listener; the selected one gets the keyboard.
    Event<bool> onSelect;
    Event<const KeyEvent&> onKey;
    Event<const std::string&> onText;

private:
    bool touchable = true;
    Vec2 hitSize;
    Vec2 hitPadding;
};

}  // namespace wm
