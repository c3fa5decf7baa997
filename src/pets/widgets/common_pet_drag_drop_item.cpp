/*
 * Lifts an icon's widgets while it is dragged, keeps the movement horizontal, and tells the owner
 * of each stage after the item has reacted.
 */
#include "pets/widgets/common_pet_drag_drop_item.h"

#include "engine/gui/widget.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

constexpr int kLift = 100;

}  // namespace

WM_COMPONENT(CommonPetDragDropItem);

void CommonPetDragDropItem::OnDragDropStart() {
    AddDepth(kLift);
    DragDropItem::OnDragDropStart();
    OnDragStarAction(node);
}

void CommonPetDragDropItem::OnDragDropMove(Vec2 delta) {
    DragDropItem::OnDragDropMove({delta.x, 0});
    OnDragMoveAction(node);
}

void CommonPetDragDropItem::OnDragDropRelease(Handle<Node> surface) {
    // Must take off exactly what the start added, or each drag would leave the icon at another
    // depth.
    AddDepth(-kLift);
    Drop(surface);
    OnDragEndAction(surface, node);
}

void CommonPetDragDropItem::AddDepth(int amount) {
    // One shift for every widget below the node keeps their order among themselves.
    for (const Handle<Widget>& widget : node->GetAllInChildren<Widget>()) {
        widget->SetDepth(widget->Depth() + amount);
    }
}

}  // namespace wm
