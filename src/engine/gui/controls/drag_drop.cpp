/*
 * Turns the listener's touch events into a drag. The touched item keeps the drag's state and
 * forwards each step to the item that moves, which is itself or a fresh copy. The moving item
 * remembers its origin when lifted, follows the finger, and on release is destroyed if it is a
 * copy; otherwise it lands in a container found at or above the surface, or goes back to its
 * origin.
 */
#include "engine/gui/controls/drag_drop.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/layout/arranger.h"
#include "engine/scene/fields.h"

namespace wm {
namespace {

// Keeps the place on the screen, but takes the new parent's scale.
void MoveUnder(Node& item, Handle<Node> parent) {
    const Vec3 position = item.Position();
    item.SetParent(parent);
    item.SetPosition(position);
}

// A canceled touch gives no surface to drop on, so the item goes back even when a container lies
// under the finger.
bool WasCanceled(const GuiPointer& pointer) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId == pointer.fingerId && touch.phase == TouchPhase::Canceled;
    });
}

void RequestReposition(Handle<Node> parent) {
    if (const Handle<Arranger> arranger = parent ? parent->Get<Arranger>() : nullptr) {
        arranger->RequestReposition();
    }
}

}  // namespace

WM_COMPONENT(DragDropContainer);
WM_COMPONENT(DragDropItem);

void DragDropContainer::Describe(Fields& fields) {
    fields.Add("reparentTarget", reparentTarget);
}

void DragDropItem::Describe(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("restriction", restriction);
    fields.Add("cloneOnDrag", cloneOnDrag);
    fields.Add("dragRoot", dragRoot);
}

void DragDropItem::OnAttach() {
    Control::OnAttach();
    listener->acceptsDrag = {this, &DragDropItem::AcceptsDrag};
    listener->onPressWithin.Add(this, &DragDropItem::OnPress);
    listener->onDragStart.Add(this, &DragDropItem::OnDragStart);
    listener->onDrag.Add(this, &DragDropItem::OnDrag);
    listener->onDragEnd.Add(this, &DragDropItem::OnDragEnd);
}

void DragDropItem::OnDisable() {
    StopDragging();
}

bool DragDropItem::AcceptsDrag(Vec2 totalDelta) const {
    if (!Enabled() || !interactable || dragging) {
        return false;
    }
    if (restriction == Restriction::PressAndHold) {
        return Time::UnscaledNow() - pressedAt >= GuiInput::kLongPressSeconds;
    }
    // For Horizontal, a delta of (8, 3) is sideways and accepted, while (3, 8) is refused. An even
    // (5, 5) does not count as sideways, so Vertical takes it.
    const bool sideways = std::abs(totalDelta.x) > std::abs(totalDelta.y);
    return restriction == Restriction::None || sideways == (restriction == Restriction::Horizontal);
}

void DragDropItem::OnPress(bool down) {
    if (down) {
        pressedAt = Time::UnscaledNow();
    }
}

void DragDropItem::OnDragStart() {
    StartDragging();
}

void DragDropItem::StartDragging() {
    if (dragging || !interactable) {
        return;
    }
    moved = this;
    if (cloneOnDrag) {
        moved = node->Clone(node->Parent())->Get<DragDropItem>();
        // Set before OnClone, so that an override already finds the copy marked; the mark is what
        // has it destroyed on release.
        moved->isCopy = true;
        moved->OnClone(node);
    }
    // Stays on the touched item, even when a copy moves. It is set before the start is announced,
    // so a StopDragging call from within an override still leads to a release.
    dragging = true;
    moved->OnDragDropStart();
}

void DragDropItem::OnDrag(Vec2 delta) {
    if (dragging && moved) {
        moved->OnDragDropMove(delta);
    }
}

void DragDropItem::OnDragEnd() {
    const GuiPointer& pointer = GuiInput::Current();
    // The moving item lies under the finger itself and would otherwise be hit in place of the
    // container behind it.
    const Handle<Node> ignored = moved ? moved->GetNode() : nullptr;
    const Handle<EventListener> surface =
        WasCanceled(pointer) ? nullptr : GuiInput::HitTest(pointer.position, ignored);
    StopDragging(surface ? surface->GetNode() : nullptr);
}

void DragDropItem::StopDragging(Handle<Node> surface) {
    // The flag falls before the release is announced, so a second end, such as being disabled
    // during the release, does nothing. The handle is checked because the moving item may have
    // been destroyed meanwhile.
    if (std::exchange(dragging, false) && moved) {
        moved->OnDragDropRelease(surface);
    }
}

// An item whose release is still waiting keeps its first origin.
void DragDropItem::OnDragDropStart() {
    if (!std::exchange(lifted, true)) {
        // The local position is kept, so an item that goes back lands correctly even if its parent
        // has moved during the drag.
        origin = {node->Parent(), node->SiblingIndex(), node->LocalPosition()};
    }
    if (dragRoot) {
        MoveUnder(*node, dragRoot);
    }
}

void DragDropItem::OnDragDropMove(Vec2 delta) {
    node->SetPosition(node->Position() + Vec3(delta, 0));
}

void DragDropItem::OnDragDropRelease(Handle<Node> surface) {
    if (isCopy) {
        // A copy never lands, whatever the surface; OnDragDropEnd still follows.
        node->Destroy();
    } else if (std::exchange(lifted, false) && GetNode()) {
        Land(surface);
    }
    OnDragDropEnd();
}

void DragDropItem::Land(Handle<Node> surface) {
    Handle<Node> parent = origin.parent;
    if (const Handle<DragDropContainer> container =
            surface ? surface->GetInParent<DragDropContainer>() : nullptr) {
        parent = container->reparentTarget ? container->reparentTarget : container->GetNode();
    }
    if (parent && parent != node->Parent()) {
        MoveUnder(*node, parent);
    }
    // A drop on the container it came from counts as a return: sibling index and position are
    // restored. Under a new parent the item stays where it was let go until something arranges it.
    if (parent == origin.parent) {
        node->SetSiblingIndex(origin.siblingIndex);
        node->SetLocalPosition(origin.position);
    }
    // Both parents are asked, the old one to close the gap and the new one to make room; a parent
    // without an Arranger is skipped.
    RequestReposition(origin.parent);
    RequestReposition(parent);
}

}  // namespace wm
