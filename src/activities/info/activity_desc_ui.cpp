/*
 * Shows a given text in a scrollable pop-up, which its close button or the blurred background
 * dismisses.
 */
#include "activities/info/activity_desc_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/text/markup.h"

namespace wm {

WM_WINDOW(ActivityDescUI);

void ActivityDescUI::Show(const std::string& text) {
    // Needed before descLabel is used, since OnInitUICtrl binds it; a failed load shows nothing.
    if (!CheckLoadResource()) {
        return;
    }
    // The server's text, shown as it was written.
    descLabel->SetText(Markup::Escape(text));
    SetVisible(true);
}

void ActivityDescUI::OnInitUICtrl() {
    descLabel = Bind<Label>("Container/InfoScrollView/Grid/DescLabel");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

}  // namespace wm
