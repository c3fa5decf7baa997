#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace wm {

class Widget;

/// Opens and closes a panel by resizing one sprite and moving another.
class UIOpenCloseAnimate : public Component {
public:
    /// Closes the panel at once.
    void Reset();

    void Describe(Fields& fields) override;
    void Update() override;

    /// The state asked for; a change starts the move.
    bool isOpen = true;

    /// Raised with the state that was reached.
    Event<bool> OnAnimateFinishedAction;

private:
    void HandleAnimate(float elapsedSeconds);

    Handle<Widget> changeSizeSprite;
    Vec2 openSize;
    Vec2 closeSize;
    Handle<Widget> changePosSprite;
    Vec3 openPos;
    Vec3 closePos;
    float animateSeconds = 1;
    Curve animationCurve;

    bool lastIsOpen = true;
    bool isAnimated = false;
    double trigger = 0;
};

}  // namespace wm
