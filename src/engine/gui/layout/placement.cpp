/*
 * Places widgets and measures nodes for the layout components, and brings a branch of the tree up
 * to date before it is measured. `RefreshLayout` and `RefreshChildLayouts` call each other down
 * through the active children.
 */
#include "engine/gui/layout/placement.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/anchor.h"
#include "engine/gui/layout/arranger.h"

namespace wm {

void PlaceWidget(Widget& widget, const Rect& area) {
    // A negative size becomes 0, and the pivot's offset is taken from that same size.
    const Vec2 size = glm::max(area.Size(), Vec2(0));
    widget.SetSize(size);
    SetLocalXY(*widget.GetNode(), area.min + size * PivotOffset(widget.GetPivot()));
}

std::optional<Rect> OwnRect(const Node& node) {
    // A clipping panel wins over a widget on the same node.
    if (const Handle<Panel> panel = node.Get<Panel>(); panel && panel->Clips()) {
        const Handle<ScrollView> view = node.Get<ScrollView>();
        return view ? view->HomeRect() : panel->LocalRect();
    }
    if (const Handle<Widget> widget = node.Get<Widget>(); widget && widget->Size() != Vec2(0)) {
        return widget->LocalRect();
    }
    return std::nullopt;
}

Rect InnerRect(const Node& node, Vec2 padding) {
    const Rect whole = OwnRect(node).value_or(Rect{});
    // Padding stops at half the size, so the result never turns inside out: a width of 30 with
    // padding 20 is inset by 15 and leaves width 0 at the middle.
    const Vec2 inset = glm::min(padding, whole.Size() / 2.0F);
    return {whole.min + inset, whole.max - inset};
}

void SetLocalXY(Node& node, Vec2 position) {
    // An unchanged position is not written again; z is kept.
    if (Vec2(node.LocalPosition()) != position) {
        node.SetLocalPosition(Vec3(position, node.LocalPosition().z));
    }
}

Vec2 ToLocalDelta(const Node& node, Vec2 worldDelta) {
    // With w at 0 the matrix's translation has no effect, as befits a movement.
    return Vec2(node.WorldToLocal() * Vec4(worldDelta, 0, 0));
}

// Anchors take their size from above, and arrangers theirs from below. The walk makes no handles: it passes
// every node of a long list, and nothing it reaches is destroyed before the frame ends.
void RefreshLayout(Node& node) {
    if (Anchor* anchor = node.Peek<Anchor>(); anchor && anchor->Enabled()) {
        anchor->Refresh();
    }
    RefreshChildLayouts(node);
    if (Arranger* arranger = node.Peek<Arranger>(); arranger && arranger->Enabled()) {
        arranger->RefreshAfterChildren();
    }
}

void RefreshChildLayouts(Node& node) {
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Node& child = const_cast<Node&>(node.ChildAt(index)); child.ActiveSelf()) {
            RefreshLayout(child);
        }
    }
}

}  // namespace wm
