/*
 * Places a node by its target each frame: TargetRect finds the target's rectangle in the parent's
 * space, then Refresh takes off the margins, lets StretchOver resize along the stretched axes and
 * moves the node. OnFieldsChanged takes the offset from the node's position, so it must run before
 * the first placement for that to count. From then on placedAt holds the last computed place,
 * which tells the anchor's own moves from others.
 */
#include "engine/gui/layout/anchor.h"

#include "engine/gui/layout/placement.h"
#include "engine/gui/local_space.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab_xml.h"
#include "engine/tween/transform_tweens.h"

namespace wm {
namespace {

// Rounding in the transforms must not have things rebuilt in every frame.
constexpr float kTolerance = 0.02F;

[[maybe_unused]] const bool kAttributesRegistered =
    RegisterImpliedComponent("anchor", "Anchor") && RegisterImpliedComponent("anchorTo", "Anchor") &&
    RegisterImpliedComponent("stretch", "Anchor") && RegisterImpliedComponent("margin", "Anchor");

// A rectangle of the GUI's world in the node's space, as if no tween had moved or scaled anything. Otherwise
// the parts of a window would stick to the screen while the window slides away.
Rect InRestingSpace(Handle<Node> space, const Rect& world) {
    // The recursion ends above the topmost node, and the transforms are undone from there down.
    // For a node at x 100 with scale 2, an outer x of 300 becomes (300 - 100) / 2 = 100.
    if (!space) {
        return world;
    }
    const Handle<Node> parent = space->Parent();
    const Rect outer = InRestingSpace(parent, world);
    const Vec2 position = space->Get<TweenPosition>() ? Vec2(0) : Vec2(space->LocalPosition());
    Vec2 scale(space->LocalScale());
    if (space->Get<TweenScale>()) {
        // A tweened scale counts as 1, except directly below the UIRoot: there both scales
        // together should make FitScale, so the parent's share is divided out.
        const bool isWindow = parent && parent->Get<UIRoot>();
        scale = isWindow ? GuiSpace::FitScale() / Vec2(parent->LocalScale()) : Vec2(1);
    }
    return {(outer.min - position) / scale, (outer.max - position) / scale};
}

bool Differs(float a, float b) {
    return std::abs(a - b) > kTolerance;
}

}  // namespace

WM_COMPONENT(Anchor);

void ParseField(std::string_view text, const FieldContext& context, AnchorTarget& value) {
    if (text == "Screen" || text == "FullScreen") {
        value = {text == "Screen" ? AnchorTarget::Kind::Screen : AnchorTarget::Kind::FullScreen, nullptr};
    } else if (text == "Parent") {
        value = {AnchorTarget::Kind::Parent, nullptr};
    } else {
        value = {AnchorTarget::Kind::Node, &context.FindNode(text)};
    }
}

void RemapField(AnchorTarget& value, const CloneMap& copies) {
    RemapField(value.node, copies);
}

void Anchor::Describe(Fields& fields) {
    fields.Add("anchor", side);
    fields.Add("anchorTo", target);
    fields.Add("stretch", stretch);
    fields.Add("margin", margin);
    fields.AddUnnamed(offset);
    fields.AddUnnamed(placed);
    fields.AddUnnamed(placedAt);
}

void Anchor::OnFieldsChanged() {
    // Once placed, the local position already contains the anchor's result, and taking it as the
    // offset would count that twice.
    if (!placed) {
        offset = Vec2(node->LocalPosition());
    }
}

void Anchor::LateUpdate() {
    Refresh();
}

bool Anchor::Stretches(int axis) const {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Horizontal : Stretch::Vertical);
}

Rect Anchor::ScreenRect() const {
    Rect screen = GuiSpace::SafeRect();
    for (int axis = 0; axis < 2; ++axis) {
        // Chosen for each axis: with a horizontal stretch to Screen, the width is the whole
        // screen's while top and bottom keep to the safe area.
        if (Stretches(axis) || target.kind == AnchorTarget::Kind::FullScreen) {
            screen.min[axis] = GuiSpace::ScreenRect().min[axis];
            screen.max[axis] = GuiSpace::ScreenRect().max[axis];
        }
    }
    return InRestingSpace(node->Parent(), screen);
}

std::optional<Rect> Anchor::TargetRect() const {
    if (target.kind == AnchorTarget::Kind::Screen || target.kind == AnchorTarget::Kind::FullScreen) {
        return ScreenRect();
    }
    const Handle<Node> parent = node->Parent();
    const Handle<Node> other = target.kind == AnchorTarget::Kind::Parent ? parent : target.node;
    if (!other || !parent) {
        return std::nullopt;
    }
    std::optional<Rect> rect = OwnRect(*other);
    // The widgets below an ancestor include this one, which would chase itself.
    if (!rect && !node->IsChildOf(other)) {
        rect = WidgetBounds(*other, *other);
    }
    if (other == parent) {
        return rect;
    }
    // A target without a rectangle counts as a point at its own origin; for the parent, handled
    // above, it means no placement.
    return TransformRect(TransformBetween(*other, *parent), rect.value_or(Rect{}));
}

float Anchor::StretchOver(const Rect& area, int axis) {
    const float length = std::max(area.Size()[axis], 0.0F);
    if (const Handle<Panel> panel = node->Get<Panel>(); panel && panel->Clips()) {
        if (Vec2 size = panel->ClipSize(); Differs(size[axis], length)) {
            size[axis] = length;
            panel->SetClipSize(size);
        }
        // Brings the two centres together: with the clip's centre 10 right of the node and the
        // area's at 200, the node goes to 190.
        return area.Center()[axis] - OwnRect(*node)->Center()[axis];
    }
    const Handle<Widget> widget = node->GetOrAdd<Widget>();
    if (Differs(widget->Size()[axis], length)) {
        axis == 0 ? widget->SetWidth(length) : widget->SetHeight(length);
    }
    return area.min[axis] + length * PivotOffset(widget->GetPivot())[axis];
}

void Anchor::Refresh() {
    const std::optional<Rect> whole = TargetRect();
    // An ancestor scaled to zero makes InRestingSpace divide by zero. The node then stays where it
    // is until the size is finite again.
    if (!whole || !IsFinite(Vec3(whole->Size(), 0))) {
        return;
    }
    const Rect area{whole->min + Vec2(margin.x, margin.w), whole->max - Vec2(margin.z, margin.y)};
    Vec2 place = area.min + area.Size() * PivotOffset(side);
    for (int axis = 0; axis < 2; ++axis) {
        place[axis] = offset[axis] + (Stretches(axis) ? StretchOver(area, axis) : place[axis]);
    }
    if (placed && !Differs(place.x, placedAt.x) && !Differs(place.y, placedAt.y)) {
        return;
    }
    // Whatever else has moved the node since, such as scrolling, stays in force.
    const Vec2 displacement = placed ? Vec2(node->LocalPosition()) - placedAt : Vec2(0);
    // A node placed at 100 and scrolled to 130 goes to 140 when its place becomes 110. Keeping 140
    // as placedAt would lose the scrolling in the next frame.
    SetLocalXY(*node, place + displacement);
    placed = true;
    placedAt = place;
}

}  // namespace wm
