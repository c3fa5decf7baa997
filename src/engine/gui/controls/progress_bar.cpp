/*
 * Draws a value as a foreground sized along a track, as a fill amount, or as a thumb's position.
 * Each change of value or direction ends in `Show`, and `LateUpdate` calls it again when the
 * track's rectangle has changed. `TrackPart` turns values into rectangles and `ValueAt` turns a
 * point back into a value, both honouring axis and reversal.
 */
#include "engine/gui/controls/progress_bar.h"

#include <cmath>

#include "engine/gui/layout/placement.h"
#include "engine/gui/picture_widget.h"
#include "engine/scene/fields.h"
#include "engine/scene/prefab_xml.h"

namespace wm {
namespace {

[[maybe_unused]] const bool kElementRegistered = RegisterElement("ProgressBar", {"Sprite", "ProgressBar"});

}  // namespace

WM_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields.Add("value", value);
    fields.Add("direction", direction);
    fields.Add("steps", steps);
    fields.Add("padding", padding);
    fields.Add("foreground", foreground);
    fields.Add("thumb", thumb);
}

void ProgressBar::OnFieldsChanged() {
    foreground = foreground ? foreground : node->Get<Widget>("Foreground");
    thumb = thumb ? thumb : node->Find("Thumb");
    value = Rounded(value);
    shownTrack = {};
}

void ProgressBar::OnEnable() {
    Show();
}

void ProgressBar::LateUpdate() {
    // The exchange stores the new track while comparing it with the old.
    if (const Rect track = Track(); std::exchange(shownTrack, track) != track) {
        Show();
    }
}

void ProgressBar::SetValue(float newValue, bool notify) {
    newValue = Rounded(newValue);
    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed && notify) {
        onChange(value);
    }
}

void ProgressBar::SetDirection(BarDirection newDirection) {
    direction = newDirection;
    Show();
}

// Not-a-number, which is what 0 of 0 comes to, shows an empty bar.
float ProgressBar::Rounded(float raw) const {
    const float clamped = std::isnan(raw) ? 0 : Clamp01(raw);
    const auto gaps = static_cast<float>(steps - 1);
    // With 5 steps there are 4 gaps, so 0.6 becomes round(2.4) / 4 = 0.5. A single step would
    // divide by zero, hence the test.
    return steps > 1 ? std::round(clamped * gaps) / gaps : clamped;
}

void ProgressBar::Show() {
    if (thumb) {
        // From a value to itself is a part of no length, whose centre is the thumb's place.
        SetLocalXY(*thumb, TrackPart(value, value).Center());
    }
    const Handle<PictureWidget> picture = foreground.As<PictureWidget>();
    if (picture && picture->GetType() == SpriteType::Filled) {
        picture->SetFillAmount(value);
    } else if (foreground) {
        // Hidden at 0, since the minimum length below would otherwise leave a stub showing.
        foreground->SetEnabled(value > 0);
        PlaceWidget(*foreground, TrackPart(0, std::max(value, ShortestForeground())));
    }
}

Rect ProgressBar::Track() const {
    return InnerRect(*node, padding);
}

int ProgressBar::Axis() const {
    return direction == BarDirection::LeftToRight || direction == BarDirection::RightToLeft ? 0 : 1;
}

bool ProgressBar::IsReversed() const {
    return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom;
}

Rect ProgressBar::TrackPart(float from, float to) const {
    const Rect track = Track();
    const int axis = Axis();
    Rect part = track;
    // Reversal mirrors the shares and swaps the ends, so `min` stays below `max`: on a reversed
    // track from 0 to 200, the part 0 to 0.25 spans 150 to 200.
    part.min[axis] = Lerp(track.min[axis], track.max[axis], IsReversed() ? 1 - to : from);
    part.max[axis] = Lerp(track.min[axis], track.max[axis], IsReversed() ? 1 - from : to);
    return part;
}

float ProgressBar::ValueAt(Vec2 worldPoint) const {
    const Rect track = Track();
    const Vec2 along = Vec2(node->InverseTransformPoint(Vec3(worldPoint, 0))) - track.min;
    const float share = along[Axis()] / std::max(track.Size()[Axis()], 1.0F);
    return IsReversed() ? 1 - share : share;
}

float ProgressBar::ShortestForeground() const {
    const Handle<PictureWidget> picture = foreground.As<PictureWidget>();
    if (!picture) {
        return 0;
    }
    const Vec4 border = picture->Border();
    const float ends = Axis() == 0 ? border.x + border.z : border.y + border.w;
    // Borders of 12 and 12 on a track 240 long give 0.1. On a track shorter than its borders the
    // clamp stops at the full length.
    return Clamp01(ends / std::max(Track().Size()[Axis()], 1.0F));
}

}  // namespace wm
