/*
 * Passes a known type, the content and two actions to the shared Ask, leaving the title and
 * captions empty in the request.
 */
#include "ui/boxes/message_box2_ui.h"

namespace wm {

WM_WINDOW(MessageBox2UI);

void MessageBox2UI::ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction,
                                 Action<> noAction, bool immediatelyOpen) {
    if (IsKnownBoxType(eMBT)) {
        Ask({.type = eMBT,
             .content = std::move(content),
             .okAction = std::move(okAction),
             .noAction = std::move(noAction)},
            immediatelyOpen);
    }
}

}  // namespace wm
