/*
 * Keeps one shared list of widgets, which a cover joins in OnEnable and leaves in OnDisable, and
 * tests a widget's current state against the screen's edges.
 */
#include "engine/gui/draw/screen_cover.h"

#include "engine/gui/ui_root.h"
#include "engine/gui/widget.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

// Less than a pixel, for the rounding of a rectangle that is stretched over the screen.
constexpr float kSlack = 0.5F;

List<const Widget*>& Covers() {
    // Never destroyed, so a cover disabled during static destruction still finds it.
    static auto& covers = *new List<const Widget*>;
    return covers;
}

}  // namespace

WM_COMPONENT(ScreenCover);

const List<const Widget*>& ScreenCover::Widgets() {
    return Covers();
}

bool ScreenCover::Hides(const Widget& widget) {
    const Rect screen = GuiSpace::ScreenRect();
    const Rect visible = widget.VisibleRect();
    // With a screen edge at -640, a widget reaching -639.5 passes and one reaching -639 fails.
    return widget.IsVisible() && widget.FinalAlpha() >= 1 && visible.min.x <= screen.min.x + kSlack &&
           visible.min.y <= screen.min.y + kSlack && visible.max.x >= screen.max.x - kSlack &&
           visible.max.y >= screen.max.y - kSlack;
}

void ScreenCover::OnEnable() {
    // Kept so that OnDisable removes this same pointer.
    widget = GetNode()->Peek<Widget>();
    if (widget) {
        Covers().push_back(widget);
    }
}

void ScreenCover::OnDisable() {
    Covers().Remove(widget);
    widget = nullptr;
}

}  // namespace wm
