#pragma once

#include "engine/gui/controls/progress_bar.h"

namespace wm {

struct KeyEvent;

/// A bar that the player sets by touch, or by the arrow keys once it is selected.
class Slider : public ProgressBar {
public:
    void OnAttach() override;
    void Start() override;

    /// The touch that was setting the value has ended.
    Event<> onDragFinished;

protected:
    // `at` is the touch's place along the track, as a value.
    virtual void Grab(float at) { MoveTo(at); }
    virtual void MoveTo(float at) { SetValue(at); }

private:
    void Listen(Node& part);
    void HandlePress(bool down);
    void HandleDrag(Vec2 delta);
    void HandleKey(const KeyEvent& event);
};

/// A slider whose foreground is a handle as long as the share of the content that is in view. The value 0 is
/// the top or the left. Fields: those of a bar, barSize.
class ScrollBar : public Slider {
public:
    ScrollBar();

    /// Reports an unchanged value too: it may stand for another place since the content changed.
    void SetValue(float newValue, bool notify = true) override;

    float BarSize() const { return barSize; }
    void SetBarSize(float share);

    void Describe(Fields& fields) override;

protected:
    void Show() override;
    void Grab(float at) override;
    void MoveTo(float at) override;

private:
    float HandleLength() const;

    float barSize = 0.25F;
    float grabbedAt = 0;
};

}  // namespace wm
