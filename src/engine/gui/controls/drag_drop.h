#pragma once

#include "engine/gui/controls/control.h"

namespace wm {

/// Takes the items that are dropped on it or on anything below it. Fields: reparentTarget.
class DragDropContainer : public Component {
public:
    void Describe(Fields& fields) override;

    /// The dropped item's new parent; this node when empty.
    Handle<Node> reparentTarget;
};

/// Follows the finger, and on release joins the container under it or returns to where it was. A subclass
/// decides what a drop means. Fields: interactable, restriction, cloneOnDrag, dragRoot.
class DragDropItem : public Control {
public:
    /// How a drag has to begin; any other is left to the scroll view above.
    enum class Restriction : int { None, Horizontal, Vertical, PressAndHold };

    bool IsDragging() const { return dragging; }

    /// Ends a drag as if released over `surface`. Losing the focus and being hidden end it too.
    void StopDragging(Handle<Node> surface = nullptr);

    void Describe(Fields& fields) override;
    void OnAttach() override;
    void OnDisable() override;

    // What the touch does. Movements are in the GUI's world space.
    virtual void OnPress(bool down);
    virtual void OnDragStart();
    virtual void StartDragging();
    virtual void OnDrag(Vec2 delta);
    virtual void OnDragEnd();

    // What happens to the item that moves, which is the copy with `cloneOnDrag`.
    virtual void OnClone(Handle<Node> /*original*/) {}
    virtual void OnDragDropStart();
    virtual void OnDragDropMove(Vec2 delta);

    /// `surface` is the touchable node under the finger, or empty. An override may call this one later.
    virtual void OnDragDropRelease(Handle<Node> surface);
    virtual void OnDragDropEnd() {}

    bool interactable = true;
    Restriction restriction = Restriction::None;

    /// Drags a copy, which is destroyed on release.
    bool cloneOnDrag = false;

    /// The item's parent while it moves, for one that has to leave a clipping panel.
    Handle<Node> dragRoot;

private:
    struct Place {
        Handle<Node> parent;
        int siblingIndex = 0;
        Vec3 position;
    };

    bool AcceptsDrag(Vec2 totalDelta) const;
    void Land(Handle<Node> surface);

    Handle<DragDropItem> moved;
    Place origin;
    double pressedAt = 0;
    bool dragging = false;
    bool lifted = false;
    bool isCopy = false;
};

}  // namespace wm
