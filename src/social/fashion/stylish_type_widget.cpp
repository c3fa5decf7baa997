/*
 * Keeps one tab's selected flag and its sprite in step, and passes the tab's kind to the click
 * handler.
 */
#include "social/fashion/stylish_type_widget.h"

namespace wm {

StylishTypeWidget::StylishTypeWidget(Handle<Node> node, eStylishTypeWidgetType type, ClickAction onClick)
    : UIView(std::move(node)), type(type) {
    // A click doesn't mark the tab by itself; that is left to the handler.
    OnClick({}, [this, onClick = std::move(onClick)] { onClick(this->type); });
    SetSelected(false);
}

void StylishTypeWidget::SetSelected(bool selected) {
    isSelected = selected;
    BindNode("SelectedSprite")->SetActive(selected);
}

void StylishTypeWidget::SetParent(Handle<Node> parent) {
    if (parentGO->Parent() != parent) {
        parentGO->SetParent(std::move(parent));
    }
}

}  // namespace wm
