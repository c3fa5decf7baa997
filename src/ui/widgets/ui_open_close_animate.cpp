/*
 * Compares `isOpen` with its last known value on every update, so whoever sets the field starts
 * the move. From then on the elapsed time drives size and position through the curve, until the
 * duration is over and the event is raised.
 */
#include "ui/widgets/ui_open_close_animate.h"

#include "engine/base/clock.h"
#include "engine/gui/widget.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(UIOpenCloseAnimate);

void UIOpenCloseAnimate::Describe(Fields& fields) {
    fields.Add("changeSizeSprite", changeSizeSprite);
    fields.Add("openSize", openSize);
    fields.Add("closeSize", closeSize);
    fields.Add("changePosSprite", changePosSprite);
    fields.Add("openPos", openPos);
    fields.Add("closePos", closePos);
    fields.Add("animateSeconds", animateSeconds);
    fields.Add("animationCurve", animationCurve);
    fields.Add("isOpen", isOpen);
}

void UIOpenCloseAnimate::Update() {
    // A change in the middle of a move restarts the clock for the new direction.
    if (std::exchange(lastIsOpen, isOpen) != isOpen) {
        isAnimated = true;
        trigger = Time::Now();
    }
    if (!isAnimated) {
        return;
    }
    const auto elapsed = static_cast<float>(Time::Now() - trigger);
    // Capped, so a late frame still ends at the end of the curve and not past it.
    HandleAnimate(std::min(elapsed, animateSeconds));
    if (elapsed >= animateSeconds) {
        // Cleared first, so each completed move is reported once.
        isAnimated = false;
        OnAnimateFinishedAction(isOpen);
    }
}

void UIOpenCloseAnimate::Reset() {
    isOpen = false;
    // Matching both flags keeps the next update from taking the reset for a change.
    lastIsOpen = false;
    HandleAnimate(1);
}

void UIOpenCloseAnimate::HandleAnimate(float elapsedSeconds) {
    // A duration of zero or less counts as complete and avoids the division. From closed 100 to
    // open 300, a share of 0.25 gives 150 while opening and 250 while closing.
    const float share = animationCurve.Evaluate(animateSeconds > 0 ? elapsedSeconds / animateSeconds : 1);
    const auto blend = [&](auto closed, auto open) {
        return isOpen ? closed + share * (open - closed) : open + share * (closed - open);
    };
    if (changeSizeSprite) {
        changeSizeSprite->SetSize(glm::roundEven(blend(closeSize, openSize)));
    }
    if (changePosSprite) {
        changePosSprite->GetNode()->SetLocalPosition(blend(closePos, openPos));
    }
}

}  // namespace wm
