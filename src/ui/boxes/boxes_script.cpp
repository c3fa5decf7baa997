#include "engine/script/script_class.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {

WM_SCRIPT_CLASS(MessageBoxUI) {
    // A question with the standard captions; only a yes does something.
    type.Method("Ask", [](MessageBoxUI& box, const std::string& question, Action<> onYes) {
        box.ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, question, std::move(onYes));
    });
}

}  // namespace wm
