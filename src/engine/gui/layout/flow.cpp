/*
 * Lines up children along one axis, 0 for x and 1 for y, and does so again at each Refresh.
 * Measure collects the children that have a size, and Arrange places them from the block's top
 * left corner. A pending request goes through Reposition, which also refreshes the children's
 * layouts and calls onReposition.
 */
#include "engine/gui/layout/flow.h"

#include "engine/gui/layout/placement.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Row);
WM_COMPONENT(Column);

Flow::Flow(int axis) : axis(axis) {
    pivot = Pivot::Center;
}

void Flow::Describe(Fields& fields) {
    fields.Add("pivot", pivot);
    fields.Add("gap", gap);
    fields.Add("align", align);
}

void Flow::Refresh() {
    if (IsRepositionPending()) {
        Reposition();
    } else {
        Arrange();
    }
}

// What has no size, such as an empty label, leaves no gap either.
Vec2 Flow::Measure() {
    items.clear();
    Vec2 block;
    for (int index = 0; index < node->ChildCount(); ++index) {
        Node& child = *node->Child(index);
        if (!GetsPlace(child)) {
            continue;
        }
        const std::optional<Rect> own = OwnRect(child);
        const Rect bounds = AtRestScale(child, own ? *own : WidgetBounds(child, child).value_or(Rect{}));
        if (const Vec2 size = bounds.Size(); size[axis] > 0) {
            // Sizes 50, 0 and 30 with a gap of 10 make 90: the empty child adds neither length nor
            // gap.
            block[axis] += size[axis] + (items.empty() ? 0 : gap);
            block[1 - axis] = std::max(block[1 - axis], size[1 - axis]);
            items.push_back({&child, bounds});
        }
    }
    return block;
}

// Where a child lies across the flow, from 0 for the left or the top to 1.
float Flow::CrossShare() const {
    if (align == Align::Automatic) {
        // PivotOffset counts up from the bottom but the share down from the top, so a top pivot's
        // 1 becomes 0.
        return axis == 0 ? 1 - PivotOffset(pivot).y : PivotOffset(pivot).x;
    }
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5F;
}

void Flow::Arrange() {
    const Vec2 block = Measure();
    const Vec2 topLeft = TopLeftOf(block);
    Vec2 corner;
    for (const auto& [child, bounds] : items) {
        corner[1 - axis] = (block - bounds.Size())[1 - axis] * CrossShare();
        // The corner runs downwards while y points up, so its y is subtracted and the child's top
        // edge is put there.
        SetLocalXY(*child, topLeft + Vec2(corner.x - bounds.min.x, -corner.y - bounds.max.y));
        corner[axis] += bounds.Size()[axis] + gap;
    }
    if (std::exchange(arrangedSize, block) != block) {
        NotifyScrollView();
    }
}

}  // namespace wm
