/*
 * Works out a widget's size, place, order and opacity from its own fields and the nodes above it,
 * and rebuilds its quads when something has changed. Setters only mark the change; RefreshGeometry
 * later fills the quads anew and gives them a new version. Components that are disabled are passed
 * over in the walks up and down the tree, as if their nodes did not have them.
 */
#include "engine/gui/widget.h"

#include "engine/base/checked.h"
#include "engine/gui/local_space.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Widget);

namespace {

constexpr int kPivotsPerRow = 3;

// A pointer rather than a handle: the bounds walk asks this of every node of a list.
template <class T>
const T* EnabledOn(const Node& node) {
    const T* component = node.Get<T>().Get();
    return component && component->Enabled() ? component : nullptr;
}

// Grows the bounds by the node and its active descendants, with `toTarget` leading from the node's
// own space to the target's. A clipping panel counts as its own rectangle and ends the descent,
// since nothing below it shows outside. The top node is exempt, so that asking for a clipping
// panel's bounds measures its content.
void AddBounds(const Node& node, const Mat4& toTarget, bool isTop, std::optional<Rect>& bounds) {
    const auto add = [&](const Rect& local) {
        const Rect rect = TransformRect(toTarget, local);
        bounds = bounds ? Union(*bounds, rect) : rect;
    };
    if (const Panel* panel = EnabledOn<Panel>(node); !isTop && panel && panel->Clips()) {
        add(panel->LocalRect());
        return;
    }
    if (const Widget* widget = EnabledOn<Widget>(node); widget && widget->Size() != Vec2(0)) {
        add(widget->LocalRect());
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        const Node& child = node.ChildAt(index);
        if (child.ActiveSelf()) {
            AddBounds(child, toTarget * LocalMatrix(child), false, bounds);
        }
    }
}

}  // namespace

// Pivots are numbered in rows of three from the top, while y points up: 0 gives (0, 1), the top
// left; 5 is column 2, row 1, and gives (1, 0.5).
Vec2 PivotOffset(Pivot pivot) {
    const int column = static_cast<int>(pivot) % kPivotsPerRow;
    const int row = static_cast<int>(pivot) / kPivotsPerRow;
    return Vec2(column, 2 - row) * 0.5F;
}

Vec2 Widget::Size() const {
    // A negative axis follows the natural size: (-1, 40) with a natural (120, 30) gives (120, 40).
    // NaturalSize is asked only when an axis needs it.
    if (size.x >= 0 && size.y >= 0) {
        return size;
    }
    const Vec2 natural = NaturalSize();
    return {size.x < 0 ? natural.x : size.x, size.y < 0 ? natural.y : size.y};
}

int Widget::Width() const {
    return RoundToInt(Size().x);
}

int Widget::Height() const {
    return RoundToInt(Size().y);
}

void Widget::SetSize(Vec2 value) {
    Resize(glm::max(Vec2(0), value));
}

void Widget::SetWidth(float value) {
    // The other axis is passed on raw, not through Size, so that it stays automatic if it was.
    Resize({std::max(0.0F, value), size.y});
}

void Widget::SetHeight(float value) {
    Resize({size.x, std::max(0.0F, value)});
}

void Widget::SetNaturalSize() {
    // Size gives the natural size only while both axes are automatic; the second call then fixes
    // it, and later changes of content no longer move it.
    Resize(Vec2(kAutomatic));
    Resize(Size());
}

void Widget::Resize(Vec2 value) {
    if (std::exchange(size, value) != value) {
        MarkChanged();
    }
}

void Widget::SetPivot(Pivot value) {
    if (std::exchange(pivot, value) != value) {
        MarkChanged();
    }
}

void Widget::SetDepth(int value) {
    if (std::exchange(depth, value) != value) {
        MarkOrderChanged();
    }
}

int Widget::DepthInPanel() const {
    int total = depth;
    // The walk ends at the nearest enabled panel, but a widget on the panel's own node still
    // counts: depth 2 under a widget of depth 5 gives 7.
    for (Handle<Node> at = node; at->Parent() && !EnabledOn<Panel>(*at); at = at->Parent()) {
        const Widget* above = EnabledOn<Widget>(*at->Parent());
        total += above ? above->depth : 0;
    }
    return total;
}

void Widget::SetColor(Color value) {
    const Color before = Tint();
    color = value;
    // Tint is compared rather than the colour, so a change that doesn't show costs no refill; |=
    // keeps a mark made earlier.
    changed |= Tint() != before;
}

// Unlike the depth, this multiplies past the panels up to the topmost node: 0.5 under 0.5 gives
// 0.25.
float Widget::FinalAlpha() const {
    float alpha = 1;
    for (Handle<Node> at = node; at; at = at->Parent()) {
        const Widget* widget = EnabledOn<Widget>(*at);
        const Panel* panel = EnabledOn<Panel>(*at);
        alpha *= (widget ? widget->Alpha() : 1) * (panel ? panel->Alpha() : 1);
    }
    return alpha;
}

Rect Widget::LocalRect() const {
    const Vec2 extent = Size();
    // The pivot lies at the node's origin: 100 by 40 about its centre spans (-50, -20) to (50,
    // 20).
    const Vec2 low = -PivotOffset(pivot) * extent;
    return {low, low + extent};
}

Rect Widget::WorldRect() const {
    return TransformRect(node->LocalToWorld(), LocalRect());
}

Handle<Panel> Widget::GetPanel() const {
    return node->GetInParent<Panel>();
}

Rect Widget::VisibleRect() const {
    Rect visible = Intersection(WorldRect(), GuiSpace::ScreenRect());
    for (Handle<Node> at = node; at; at = at->Parent()) {
        if (const Panel* panel = EnabledOn<Panel>(*at); panel && panel->Clips()) {
            visible = Intersection(visible, panel->WorldRect());
        }
    }
    return visible;
}

bool Widget::IsVisible() const {
    const Handle<UIRoot> root = node->GetInParent<UIRoot>();
    return IsActiveAndEnabled() && root && root->Enabled() && FinalAlpha() >= kFaintestAlpha &&
           Overlap(VisibleRect(), GuiSpace::ScreenRect());
}

void Widget::RefreshGeometry() {
    // Prepare runs before the flag is read, so a change it marks is filled in this same call.
    Prepare();
    if (!std::exchange(changed, false)) {
        return;
    }
    // One counter serves all widgets, so no two fills share a version, even those of different
    // widgets.
    static std::uint64_t fills = 0;
    geometryVersion = ++fills;
    geometry.clear();
    Fill(geometry);
    // The bounds grow from a real corner; starting at zero would stretch them to the origin.
    const Vec2 first = geometry.empty() ? Vec2() : geometry.front().positions[0];
    geometryBounds = {first, first};
    for (const Quad& quad : geometry) {
        for (const Vec2 corner : quad.positions) {
            geometryBounds = Union(geometryBounds, {corner, corner});
        }
    }
}

void Widget::Describe(Fields& fields) {
    fields.Add("size", size);
    fields.Add("width", size.x);
    fields.Add("height", size.y);
    fields.Add("pivot", pivot);
    fields.Add("depth", depth);
    fields.Add("color", color);
    fields.Add("alpha", color.a);
}

void Widget::OnFieldsChanged() {
    GuiElement::OnFieldsChanged();
    // Fields are written straight into the members, past the setters that would have marked the
    // change.
    MarkChanged();
}

// Empty when nothing enabled and active under `content` has a size.
std::optional<Rect> WidgetBounds(const Node& content, const Node& relativeTo) {
    std::optional<Rect> bounds;
    AddBounds(content, TransformBetween(content, relativeTo), true, bounds);
    return bounds;
}

}  // namespace wm
