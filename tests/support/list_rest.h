#pragma once

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/widget.h"

namespace wm::test {

/// Whether a list at rest shows its first cell whole at the start of its view, with less than a cell
/// of room before it. A view sprung to another place than it rests at pushes every cell by the
/// difference: off the edge, or so far in that the last ones are cut.
inline bool ListBeginsAtItsStart(const ScrollView& view, const Node& grid) {
    Handle<Node> first;
    for (const Handle<Node>& cell : grid.Children()) {
        const Vec3 at = cell->LocalPosition();
        const bool earlier = !first || at.y > first->LocalPosition().y ||
                             (at.y == first->LocalPosition().y && at.x < first->LocalPosition().x);
        if (cell->ActiveSelf() && earlier) {
            first = cell;
        }
    }
    if (!first) {
        return false;
    }
    const std::optional<Rect> bounds = WidgetBounds(*first, *view.GetNode());
    const Rect shown = view.GetPanel()->LocalRect();
    if (!bounds || !shown.Contains(bounds->min) || !shown.Contains(bounds->max)) {
        return false;
    }
    const Vec2 room{bounds->min.x - shown.min.x, shown.max.y - bounds->max.y};
    const Vec2 size = bounds->Size();
    const Vec2 axes = view.Axes();
    return room.x * axes.x < size.x && room.y * axes.y < size.y;
}

}  // namespace wm::test
