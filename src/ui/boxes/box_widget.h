#pragma once

#include <optional>
#include <string>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

enum class eMessageBoxType : int { eMBT_Ok = 1, eMBT_YesNo = 2 };

inline bool IsKnownBoxType(eMessageBoxType type) {
    return type == eMessageBoxType::eMBT_Ok || type == eMessageBoxType::eMBT_YesNo;
}

/// What a box asks, and what each answer does. An empty caption keeps the layout's.
struct BoxRequest {
    eMessageBoxType type = eMessageBoxType::eMBT_Ok;

    /// Without one the label is left alone.
    std::optional<std::string> title{};
    std::string content{};
    std::string okCaption{};
    std::string noCaption{};
    Action<> okAction{};
    Action<> noAction{};
    bool okCloses = true;
};

/// The texts and the OK, yes and no buttons that all message boxes share. An answer closes the window before
/// its action runs, so that the action may open the box again.
class BoxWidget : public UIView {
public:
    /// The boxes of the launch scene are silent: they show before any sound is installed.
    enum class Clicks : int { Audible, Silent };

    BoxWidget(BaseUI& window, Clicks clicks);

    /// Replaces the earlier request.
    void Fill(BoxRequest newRequest);

    /// For `OnPreOpen`. A close that was still waiting when the request came has blanked the controls since.
    void Refill();

    /// For `OnPreClose`: no content and no buttons.
    void Blank();

    /// Forgets the request as well.
    void Clear();

private:
    struct Choice {
        Handle<Node> node;
        Handle<Label> label;
        std::string layoutCaption;

        void Show(bool shown, const std::string& caption) const;
    };

    Choice BindChoice(const std::string& path, Clicks clicks, Action<> onClick);
    void Accept();
    void Refuse();
    void CloseAndRun(Action<> action);

    Handle<BaseUI> window;
    Handle<Label> titleLabel;
    Handle<Node> titleRibbon;
    Handle<Label> contentLabel;
    Choice okButton;
    Choice yesButton;
    Choice noButton;
    std::optional<BoxRequest> request;
};

/// The base of a window whose layout is a `message_box`.
template <class T, BoxWidget::Clicks kClicks = BoxWidget::Clicks::Audible>
class TBoxUI : public TBaseUI<T> {
public:
    void Clear() {
        if (box) {
            box->Clear();
        }
    }

protected:
    void OnInitUICtrl() override { box = MakeRef<BoxWidget>(*this, kClicks); }

    void OnPreOpen() override {
        BaseUI::OnPreOpen();
        box->Refill();
    }

    void OnPreClose() override {
        BaseUI::OnPreClose();
        box->Blank();
    }

    /// Fills the box and opens it, at once or in its turn among the main scene's pop-ups.
    void Ask(BoxRequest request, bool immediatelyOpen = true);

private:
    Ref<BoxWidget> box;
};

void OpenBox(BaseUI& window, bool immediatelyOpen);

template <class T, BoxWidget::Clicks kClicks>
void TBoxUI<T, kClicks>::Ask(BoxRequest request, bool immediatelyOpen) {
    if (this->CheckLoadResource()) {
        box->Fill(std::move(request));
        OpenBox(*this, immediatelyOpen);
    }
}

}  // namespace wm
