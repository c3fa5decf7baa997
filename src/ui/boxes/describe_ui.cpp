/*
 * Shows a text bubble at a button's position while the button is pressed, and hides it on release.
 */
#include "ui/boxes/describe_ui.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"

namespace wm {

WM_WINDOW(DescribeUI);

void DescribeUI::OnInitUICtrl() {
    contentLabel = Bind<Label>("ScrollView/ContentLabel");
    CloseOnClick("BgContainer/BlurButton");
}

void DescribeUI::Show(const std::string& text, Vec3 worldPosition) {
    if (!CheckLoadResource()) {
        return;
    }
    contentLabel->SetText(text);
    parentGO->SetPosition(worldPosition);
    SetVisible(true);
}

void DescribeUI::SetPressEvent(Handle<Button> button, const std::string& text) {
    // Clearing first lets a caller set a new text on the same button without the earlier handlers
    // showing theirs too.
    button->onPress.Clear();
    // The position is read at the press, so a button that has moved since is still met.
    button->onPress.Add(this, [this, button, text] { Show(text, button->GetNode()->Position()); });
    button->onRelease.Clear();
    button->onRelease.Add(this, [this] { SetVisible(false); });
}

}  // namespace wm
