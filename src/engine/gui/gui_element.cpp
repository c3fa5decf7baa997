/*
 * Reports a changed parent or changed fields to the node, but invalidates the GUI's order only
 * while active and enabled.
 */
#include "engine/gui/gui_element.h"

#include "engine/gui/draw/gui_order.h"
#include "engine/scene/node.h"

namespace wm {

void GuiElement::OnParentChanged() {
    MarkOrderChanged();
}

void GuiElement::OnFieldsChanged() {
    MarkOrderChanged();
}

void GuiElement::MarkOrderChanged() const {
    node->NoteChangeBeneath();
    if (IsActiveAndEnabled()) {
        GuiOrder::Invalidate();
    }
}

}  // namespace wm
