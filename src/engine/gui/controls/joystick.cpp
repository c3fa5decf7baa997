/*
 * Turns a touch or held keys into one push per frame. The press and drag handlers only store the
 * touch's push; `Update` passes it on, or the keys' push when there is no touch, and `Push` moves
 * the thumb and fires the events.
 */
#include "engine/gui/controls/joystick.h"

#include "engine/gui/gui_input.h"
#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

constexpr float kDeadZone = 0.1F;

[[maybe_unused]] const bool kElementRegistered = RegisterElement("Joystick", {"Sprite", "Joystick"});

float Held(Key arrow, Key letter) {
    return Input::IsKeyHeld(arrow) || Input::IsKeyHeld(letter) ? 1 : 0;
}

}  // namespace

WM_COMPONENT(Joystick);

void Joystick::Describe(Fields& fields) {
    fields.Add("radius", radius);
    fields.Add("thumb", thumb);
}

void Joystick::OnFieldsChanged() {
    thumb = thumb ? thumb : node->Find("Thumb");
}

void Joystick::OnAttach() {
    Control::OnAttach();
    listener->onPress.Add(this, [this](bool down) {
        touchPush = down && Enabled() ? std::optional(PushOfTouch()) : std::nullopt;
    });
    listener->onDrag.Add(this, [this](Vec2) {
        if (touchPush) {
            touchPush = PushOfTouch();
        }
    });
}

void Joystick::OnDisable() {
    touchPush.reset();
    // Ends a running push here, so that `onMoveEnd` does not wait for another `Update`.
    Push(std::nullopt);
}

void Joystick::Update() {
    Push(touchPush ? touchPush : KeyPush());
}

Vec2 Joystick::PushOfTouch() const {
    const Vec2 offset(node->InverseTransformPoint(Vec3(GuiInput::Current().position, 0)));
    // With a radius of 100, an offset of 50 gives length 0.5 and one of 150 gives 1. The floor of
    // 1 prevents division by zero.
    return offset / std::max({radius, glm::length(offset), 1.0F});
}

std::optional<Vec2> Joystick::KeyPush() const {
    const Vec2 push{Held(Key::Right, Key::D) - Held(Key::Left, Key::A),
                    Held(Key::Up, Key::W) - Held(Key::Down, Key::S)};
    if (push == Vec2(0) || GuiInput::HitTest(Vec2(node->Position())) != listener) {
        return std::nullopt;
    }
    // Right and Up together give about (0.71, 0.71), no stronger than one key.
    return Normalized(push);
}

void Joystick::Push(std::optional<Vec2> push) {
    const bool wasHeld = std::exchange(held, push.has_value());
    if (!held && !wasHeld) {
        return;
    }
    direction = push.value_or(Vec2(0));
    if (thumb) {
        SetLocalXY(*thumb, direction * radius);
    }
    if (held != wasHeld) {
        held ? onMoveStart() : onMoveEnd();
    }
    // Inside the dead zone the stick still counts as held and the thumb still moves.
    if (glm::length(direction) > kDeadZone) {
        onMove(direction);
    }
}

}  // namespace wm
