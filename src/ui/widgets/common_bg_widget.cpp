/*
 * Gives both buttons the same hide handler, which holds its own copy of the window's handle.
 */
#include "ui/widgets/common_bg_widget.h"

#include "ui/framework/base_ui.h"

namespace wm {

CommonBgWidget::CommonBgWidget(Handle<Node> container, Handle<BaseUI> baseUI) : UIView(std::move(container)) {
    const auto hide = [baseUI] { baseUI->SetVisible(false); };
    OnClick("CloseButton", hide);
    if (parentGO->Find("BlurButton")) {
        OnClick("BlurButton", hide);
    }
}

}  // namespace wm
