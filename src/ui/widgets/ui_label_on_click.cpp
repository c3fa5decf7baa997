/*
 * On a click, asks the node's label for the link at the pointer's position and passes it on; a
 * click that finds no link is dropped.
 */
#include "ui/widgets/ui_label_on_click.h"

#include "engine/gui/gui_input.h"
#include "engine/gui/label.h"

namespace wm {

WM_COMPONENT(UILabelOnClick);

void UILabelOnClick::OnAttach() {
    EventListener::Of(node)->onClick.Add(this, &UILabelOnClick::OnClick);
}

void UILabelOnClick::OnClick() {
    const Handle<Label> label = node->Get<Label>();
    const std::string link = label ? label->LinkAt(GuiInput::Current().position) : "";
    if (!link.empty()) {
        OnClickedTextAction(link);
    }
}

}  // namespace wm
