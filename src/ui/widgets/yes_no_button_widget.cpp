/*
 * Forwards two buttons to actions looked up at click time, so the owner may set them after
 * construction.
 */
#include "ui/widgets/yes_no_button_widget.h"

namespace wm {

YesNoButtonWidget::YesNoButtonWidget(Handle<Node> node) : UIView(std::move(node)) {
    OnClick("YesButton", [this] { onYesBtnClickedAction(); });
    OnClick("NoButton", [this] { onNoBtnClickedAction(); });
}

}  // namespace wm
