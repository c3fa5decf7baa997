#pragma once

#include <string>

#include "engine/gui/controls/control.h"

namespace wm {

class PictureWidget;

/// Shrinks a little while it is pressed, and reports what happens to it while it is enabled; a click counts
/// only for a touch that began while it was.
/// Fields: interactable, pressScale, background, clickSound.
class Button : public Control {
public:
    enum class State : int { Normal, Disabled };

    /// Raised with the `clickSound` of a clicked button that has one, before its `onClick`.
    static Event<const std::string&>& OnClickSound();

    /// Makes `action` the only click handler.
    void SetOnClick(Action<> action);

    /// The look alone: a disabled button's background is grey.
    State GetState() const { return state; }
    void SetState(State value);

    /// The look and the component together.
    bool IsInteractable() const { return Enabled() && state == State::Normal; }
    void SetInteractable(bool value);

    /// The node's local scale without the press feedback.
    Vec3 RestScale() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnAttach() override;
    void OnDisable() override;

    Event<> onClick;
    Event<> onPress;

    /// With a subscriber, a long press takes the place of the click.
    Event<> onLongPress;

    /// Follows every `onPress`, even when the button is hidden or disabled in between.
    Event<> onRelease;

    float pressScale = 0.94F;
    std::string clickSound;

private:
    void HandlePress(bool down);
    void HandleLongPress();
    void HandleClick();
    void Release();
    float PressedShrink() const;
    Task ShowPress();
    void ShowShrink(float value);

    Handle<PictureWidget> background;
    State state = State::Normal;
    bool startsInteractable = true;
    bool greyedBackground = false;
    bool pressed = false;
    bool pressBeganEnabled = false;

    TaskHandle feedback;
    float shrink = 1;
    Vec3 restScale{1};
};

}  // namespace wm
