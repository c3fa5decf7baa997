/*
 * Steers the scroll view above the node through its snap callback, bound while the component is
 * enabled. The callback picks the active child nearest to where the coast would end and springs
 * the view towards it. Once that child is within the tolerance of the middle, the callback raises
 * onFinished and starts no further spring.
 */
#include "engine/gui/controls/center_on_child.h"

#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/placement.h"
#include "engine/gui/local_space.h"
#include "engine/scene/fields.h"

namespace wm {
namespace {

constexpr float kCenteredWithin = 1;

}  // namespace

WM_COMPONENT(CenterOnChild);

void CenterOnChild::Describe(Fields& fields) {
    fields.Add("springStrength", springStrength);
}

void CenterOnChild::OnEnable() {
    if (const Handle<ScrollView> view = View()) {
        view->snap = {this, &CenterOnChild::Snap};
    }
}

void CenterOnChild::Start() {
    if (View() && !View()->IsMoving()) {
        Recenter();
    }
}

void CenterOnChild::OnDisable() {
    if (const Handle<ScrollView> view = View()) {
        view->snap = nullptr;
    }
}

void CenterOnChild::CenterOn(Handle<Node> child) {
    if (!child) {
        return;
    }
    RefreshLayout(*node);
    centered = child;
    const Handle<Node> moved = View()->GetNode();
    // The way is measured in the view's own space but the target in its parent's, hence the scale:
    // at a scale of 2, a child 30 away moves the view by 60.
    View()->SpringTo(moved->LocalPosition() + Vec3(WayToCenter(*child), 0) * moved->LocalScale(),
                     springStrength);
}

void CenterOnChild::Recenter() {
    RefreshLayout(*node);
    CenterOn(Nearest({}));
}

// Also runs when any spring of the view has arrived, ours or a pager's.
void CenterOnChild::Snap(Vec2 coast) {
    // However hard the flick, it turns one page at most.
    const Vec2 reach = View()->GetPanel()->ClipSize() / 2.0F;
    // With a panel 600 wide, children 600 apart and the content dragged 100 to the left, the ways
    // are 100, -500 and -1100. A coast of -2000 is cut to -300, which is nearest to -500, so the
    // second child wins.
    const Handle<Node> nearest = Nearest(glm::clamp(coast, -reach, reach));
    if (nearest && glm::length(WayToCenter(*nearest)) < kCenteredWithin) {
        centered = nearest;
        onFinished();
    } else {
        CenterOn(nearest);
    }
}

Handle<Node> CenterOnChild::Nearest(Vec2 coast) const {
    const auto distanceOf = [&](const Node& child) { return glm::distance(WayToCenter(child), coast); };
    Handle<Node> nearest;
    for (const Handle<Node>& child : node->Children()) {
        // Of two equally near children the earlier one stays; with no active child the handle
        // stays empty and CenterOn does nothing.
        if (child->ActiveSelf() && (!nearest || distanceOf(*child) < distanceOf(*nearest))) {
            nearest = child;
        }
    }
    return nearest;
}

Vec2 CenterOnChild::WayToCenter(const Node& child) const {
    const Handle<ScrollView> view = View();
    const Vec2 position(TransformBetween(child, *view->GetNode())[3]);
    return (view->GetPanel()->LocalRect().Center() - position) * view->Axes();
}

Handle<ScrollView> CenterOnChild::View() const {
    return node->GetInParent<ScrollView>();
}

}  // namespace wm
