/*
 * Writes the given text into one label and shows the window; a failed layout load or an empty text
 * leaves a note already up unchanged.
 */
#include "social/friends/friend_switch_tip_ui.h"

#include "engine/gui/label.h"

namespace wm {

WM_WINDOW(FriendSwitchTipUI);

void FriendSwitchTipUI::InitLocalLanguage() {
    TBaseUI::InitLocalLanguage();
    tipLabel = Bind<Label>("Label");
    CloseOnClick("BackContainer/BlurButton");
}

void FriendSwitchTipUI::ShowUI(const std::string& tip) {
    if (!CheckLoadResource() || tip.empty()) {
        return;
    }
    tipLabel->SetText(tip);
    SetVisible(true);
}

}  // namespace wm
