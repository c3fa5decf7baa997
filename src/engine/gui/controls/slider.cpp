/*
 * Turns touches and arrow keys into a bar's value. A press goes to `Grab` and a drag to `MoveTo`,
 * which a plain slider sets directly, while a scroll bar overrides both to allow for its handle's
 * length and the point at which it was seized.
 */
#include "engine/gui/controls/slider.h"

#include "engine/gui/gui_input.h"
#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

constexpr int kKeyStepsByDefault = 10;
constexpr float kSmallestBarSize = 0.08F;

[[maybe_unused]] const bool kElementsRegistered =
    RegisterElement("Slider", {"Sprite", "Slider"}) && RegisterElement("ScrollBar", {"Sprite", "ScrollBar"});

}  // namespace

WM_COMPONENT(Slider);
WM_COMPONENT(ScrollBar);

void Slider::OnAttach() {
    Listen(*node);
}

// The thumb overhangs the track.
void Slider::Start() {
    if (thumb) {
        Listen(*thumb);
    }
}

void Slider::Listen(Node& part) {
    const Handle<EventListener> listener = EventListener::Of(&part);
    listener->onPress.Add(this, &Slider::HandlePress);
    listener->onDrag.Add(this, &Slider::HandleDrag);
    listener->onKey.Add(this, &Slider::HandleKey);
}

void Slider::HandlePress(bool down) {
    if (!Enabled()) {
        return;
    }
    if (down) {
        Grab(ValueAt(GuiInput::Current().position));
    } else {
        onDragFinished();
    }
}

// The distance is ignored and the value taken from the pointer's present place, so no error builds
// up over a long drag.
void Slider::HandleDrag(Vec2) {
    if (Enabled()) {
        MoveTo(ValueAt(GuiInput::Current().position));
    }
}

void Slider::HandleKey(const KeyEvent& event) {
    const Rect start = TrackPart(0, 0);
    // The direction in which the value grows along the track. A bar that runs from top to bottom
    // gives (0, -1), so Down raises its value and Left or Right does nothing.
    const Vec2 rising = glm::sign(TrackPart(1, 1).min - start.min);
    const Vec2 arrow{(event.key == Key::Right) - (event.key == Key::Left),
                     (event.key == Key::Up) - (event.key == Key::Down)};
    const float way = glm::dot(rising, arrow);
    if (Enabled() && event.down && way != 0) {
        // Five steps move by a quarter for each key press; a bar without steps moves by a tenth.
        SetValue(Value() + way / static_cast<float>(Steps() > 1 ? Steps() - 1 : kKeyStepsByDefault));
    }
}

ScrollBar::ScrollBar() {
    direction = BarDirection::TopToBottom;
}

void ScrollBar::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Add("barSize", barSize);
}

void ScrollBar::SetValue(float newValue, bool notify) {
    // The base is kept silent so that a change is reported once, below, with the value as the base
    // holds it.
    Slider::SetValue(newValue, false);
    if (notify) {
        onChange(Value());
    }
}

void ScrollBar::SetBarSize(float share) {
    barSize = share;
    Show();
}

float ScrollBar::HandleLength() const {
    return Clamp01(std::max({barSize, kSmallestBarSize, ShortestForeground()}));
}

void ScrollBar::Show() {
    if (foreground) {
        // The value spans only the track that the handle leaves free: at 0.5 with a length of 0.2
        // the handle covers 0.4 to 0.6.
        const float start = Value() * (1 - HandleLength());
        PlaceWidget(*foreground, TrackPart(start, start + HandleLength()));
    }
}

// A touch on the handle holds it where it is; one beside it fetches its middle.
void ScrollBar::Grab(float at) {
    // With that same handle, a touch at 0.45 is held 0.05 from its start and nothing jumps. One at
    // 0.9 lies outside, so the handle is held by its middle and the value becomes (0.9 - 0.1) /
    // 0.8 = 1.
    grabbedAt = at - Value() * (1 - HandleLength());
    if (grabbedAt < 0 || grabbedAt > HandleLength()) {
        grabbedAt = HandleLength() / 2;
        MoveTo(at);
    }
}

void ScrollBar::MoveTo(float at) {
    // A handle that fills the track has nowhere to go, and dividing by its travel would fail.
    if (const float travel = 1 - HandleLength(); travel > 0) {
        SetValue((at - grabbedAt) / travel);
    }
}

}  // namespace wm
