#include "engine/gui/controls/button.h"

#include "engine/base/clock.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/picture_widget.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

constexpr float kFeedbackSeconds = 0.08F;

// A wide row gives way by this much at most, and what is larger than a card is a backdrop and stays still.
constexpr float kLargestShrink = 18;
constexpr float kLargestCard = 620;

[[maybe_unused]] const bool kElementRegistered = RegisterElement("Button", {"Sprite", "Button"});

}  // namespace

WM_COMPONENT(Button);

Event<const std::string&>& Button::OnClickSound() {
    static Event<const std::string&> event;
    return event;
}

void Button::Describe(Fields& fields) {
    fields.Add("interactable", startsInteractable);
    fields.Add("pressScale", pressScale);
    fields.Add("background", background);
    fields.Add("clickSound", clickSound);
    fields.AddUnnamed(state);
    fields.AddUnnamed(greyedBackground);
    fields.AddUnnamed(shrink);
    fields.AddUnnamed(restScale);
}

void Button::OnFieldsChanged() {
    // The original of a clone may have been in the middle of a press.
    ShowShrink(1);
    if (!std::exchange(startsInteractable, true)) {
        SetInteractable(false);
    }
}

void Button::OnAttach() {
    Control::OnAttach();
    listener->onPress.Add(this, &Button::HandlePress);
    listener->onClick.Add(this, &Button::HandleClick);
}

void Button::OnDisable() {
    feedback.Stop();
    ShowShrink(1);
    Release();
}

void Button::SetOnClick(Action<> action) {
    onClick.Clear();
    onClick.Add(nullptr, std::move(action));
}

void Button::SetState(State value) {
    if (std::exchange(state, value) == value) {
        return;
    }
    if (!background) {
        background = node->GetInChildren<PictureWidget>();
    }
    if (!background) {
        return;
    }
    // A background that its owner greyed is left to its owner.
    if (state == State::Disabled) {
        greyedBackground = !background->IsGrey();
        background->SetGrey(true);
    } else if (greyedBackground) {
        background->SetGrey(false);
    }
}

void Button::SetInteractable(bool value) {
    SetState(value ? State::Normal : State::Disabled);
    SetEnabled(value);
}

void Button::HandlePress(bool down) {
    if (!down) {
        Release();
        return;
    }
    // A listener with a subscriber to the long press gives no click for it.
    listener->onLongPress.Remove(this, &Button::HandleLongPress);
    // A touch that began while it rested clicks nothing, though the reply it waits for comes before the lift.
    pressBeganEnabled = Enabled();
    if (!pressBeganEnabled) {
        return;
    }
    if (onLongPress) {
        listener->onLongPress.Add(this, &Button::HandleLongPress);
    }
    pressed = true;
    if (!feedback) {
        feedback = StartTask(ShowPress());
    }
    onPress();
}

void Button::HandleLongPress() {
    if (pressed) {
        onLongPress();
    }
}

void Button::HandleClick() {
    if (!std::exchange(pressBeganEnabled, false) || !Enabled()) {
        return;
    }
    if (!clickSound.empty()) {
        OnClickSound()(clickSound);
    }
    onClick();
}

void Button::Release() {
    if (std::exchange(pressed, false)) {
        onRelease();
    }
}

float Button::PressedShrink() const {
    const Vec2 size = listener->HitRect().value_or(Rect{}).Size();
    if (std::min(size.x, size.y) > kLargestCard) {
        return 1;
    }
    return std::max(pressScale, 1 - kLargestShrink / std::max({size.x, size.y, 1.0F}));
}

Task Button::ShowPress() {
    const float pressedShrink = PressedShrink();
    const float speed = std::abs(1 - pressedShrink) / kFeedbackSeconds;
    while (speed > 0 && (pressed || shrink != 1)) {
        const bool down = pressed && !GuiInput::Current().dragged;
        ShowShrink(MoveTowards(shrink, down ? pressedShrink : 1, speed * Time::UnscaledDeltaTime()));
        co_await NextFrame();
    }
}

// A scale that someone else has set meanwhile is the new scale at rest.
Vec3 Button::RestScale() const {
    return node->LocalScale() == restScale * shrink ? restScale : node->LocalScale();
}

void Button::ShowShrink(float value) {
    if (value != shrink) {
        restScale = RestScale();
        shrink = value;
        node->SetLocalScale(restScale * shrink);
    }
}

}  // namespace wm
