#pragma once

#include "engine/gui/controls/drag_drop.h"

namespace wm {

/// An icon of a row, which is dragged sideways above its neighbours. Its owner decides what a drop means.
class CommonPetDragDropItem : public DragDropItem {
public:
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(Handle<Node> surface) override;

    Action<Handle<Node>> OnDragStarAction;
    Action<Handle<Node>> OnDragMoveAction;

    /// The surface, which may be empty, and the item.
    Action<Handle<Node>, Handle<Node>> OnDragEndAction;

protected:
    /// Puts the item back in the row.
    virtual void Drop(Handle<Node> surface) { DragDropItem::OnDragDropRelease(surface); }

private:
    void AddDepth(int amount);
};

}  // namespace wm
