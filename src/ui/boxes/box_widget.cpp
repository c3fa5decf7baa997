#include "ui/boxes/box_widget.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/label.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {

BoxWidget::BoxWidget(BaseUI& window, Clicks clicks) : UIView(window.GetSceneNode()), window(&window) {
    titleLabel = Bind<Label>("TitleLabel");
    titleRibbon = BindNode("TitleSprite");
    contentLabel = Bind<Label>("ContentLabel");
    okButton = BindChoice("OkButton", clicks, {this, &BoxWidget::Accept});
    yesButton = BindChoice("YesButton", clicks, {this, &BoxWidget::Accept});
    noButton = BindChoice("NoButton", clicks, {this, &BoxWidget::Refuse});
    Blank();
}

BoxWidget::Choice BoxWidget::BindChoice(const std::string& path, Clicks clicks, Action<> onClick) {
    if (clicks == Clicks::Audible) {
        OnClick(path, std::move(onClick));
    } else {
        Bind<Button>(path)->SetOnClick(std::move(onClick));
    }
    const Handle<Label> label = Bind<Label>(path + "/Label");
    return {BindNode(path), label, label->Text()};
}

void BoxWidget::Choice::Show(bool shown, const std::string& caption) const {
    node->SetActive(shown);
    label->SetText(caption.empty() ? layoutCaption : caption);
}

void BoxWidget::Fill(BoxRequest newRequest) {
    request = std::move(newRequest);
    Refill();
}

// A button that stays is not switched off in between: a request repeated every frame must not end a press.
void BoxWidget::Refill() {
    if (!request) {
        return;
    }
    if (request->title) {
        titleLabel->SetText(*request->title);
    }
    // A box asked for with no title has no empty ribbon either.
    const bool titled = !titleLabel->Text().empty();
    titleRibbon->SetActive(titled);
    titleLabel->GetNode()->SetActive(titled);
    contentLabel->SetText(request->content);
    const bool okOnly = request->type == eMessageBoxType::eMBT_Ok;
    okButton.Show(okOnly, request->okCaption);
    yesButton.Show(!okOnly, request->okCaption);
    noButton.Show(!okOnly, request->noCaption);
}

void BoxWidget::Blank() {
    contentLabel->SetText({});
    okButton.node->SetActive(false);
    yesButton.node->SetActive(false);
    noButton.node->SetActive(false);
}

void BoxWidget::Clear() {
    request.reset();
    Blank();
}

void BoxWidget::Accept() {
    if (request->okCloses) {
        CloseAndRun(request->okAction);
    } else {
        request->okAction();
    }
}

void BoxWidget::Refuse() {
    CloseAndRun(request->noAction);
}

void BoxWidget::CloseAndRun(Action<> action) {
    // The box goes at once, so a double tap's second half would land on the window beneath.
    GuiInput::SwallowRepeat();
    Clear();
    window->SetVisible(false);
    action();
}

void OpenBox(BaseUI& window, bool immediatelyOpen) {
    // An open box shows the new request already; in the queue too, it would come back empty once answered.
    if (immediatelyOpen || window.IsVisible()) {
        window.SetVisible(true);
    } else {
        MainSceneOpenUIMgr::Instance().OpenUI(&window);
    }
}

}  // namespace wm
