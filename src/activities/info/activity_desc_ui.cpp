#include "activities/info/activity_desc_ui.h"

#include "engine/gui/label.h"

namespace wm {

WM_WINDOW(ActivityDescUI);

void ActivityDescUI::Show(const std::string& text) {
    if (!CheckLoadResource()) {
        return;
    }
    descLabel->SetText(text);
    SetVisible(true);
}

void ActivityDescUI::OnInitUICtrl() {
    descLabel = Bind<Label>("Container/InfoScrollView/Grid/DescLabel");
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlurButton");
}

}  // namespace wm
