#pragma once

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace wm {

class Widget;

enum class BarDirection : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// Shows a value from 0 to 1 on the node's widget, the track. The foreground is sized to its part of the
/// track; one of type `Filled` keeps its place and gets the value as its fill amount.
/// Fields: value, direction, steps, padding, foreground, thumb.
class ProgressBar : public Component {
public:
    float Value() const { return value; }

    /// Clamps the value and rounds it to a step. Only a change is reported.
    virtual void SetValue(float newValue, bool notify = true);

    /// How many values there are, both ends included; below 2, any.
    int Steps() const { return steps; }

    void SetDirection(BarDirection newDirection);

    Handle<Widget> Foreground() const { return foreground; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnEnable() override;
    void LateUpdate() override;

    Event<float> onChange;

protected:
    virtual void Show();

    /// The part of the track between two values, in the node's space.
    Rect TrackPart(float from, float to) const;

    /// The value at a point of the GUI's world; outside 0 to 1 beyond the ends.
    float ValueAt(Vec2 worldPoint) const;

    /// The least share of the track at which the foreground's rounded ends do not overlap.
    float ShortestForeground() const;

    Handle<Widget> foreground;
    Handle<Node> thumb;
    BarDirection direction = BarDirection::LeftToRight;

private:
    Rect Track() const;
    int Axis() const;
    bool IsReversed() const;
    float Rounded(float raw) const;

    float value = 0;
    int steps = 0;
    Vec2 padding;
    Rect shownTrack;
};

}  // namespace wm
