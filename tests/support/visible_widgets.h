#pragma once

#include "engine/gui/draw/gui_order.h"
#include "engine/gui/widget.h"

namespace wm::test {

/// The widgets of a class that are on the screen, covered or not, from the back to the front.
template <class T>
List<Handle<T>> VisibleWidgets() {
    List<Handle<T>> visible;
    for (const GuiSlot<Widget>& slot : GuiOrder::Current().Widgets()) {
        if (T* widget = dynamic_cast<T*>(slot.element); widget && widget->IsVisible()) {
            visible.push_back(widget);
        }
    }
    return visible;
}

}  // namespace wm::test
