#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Button;

/// The privacy policy and the user agreement. It stays until the player accepts, or refuses and so quits.
class PrivacyUI : public TBaseUI<PrivacyUI> {
public:
    void PreLoginShowUI(Action<> onAccept);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    enum class Page : int { Privacy, Agreement };

    void ShowPage(Page page);
    void FillPages();
    void OnRefuse();
    void OnAccept();
    void OnConfirm();

    Handle<Button> refuseButton;
    Handle<Button> accpetButton;
    Handle<Button> confirmButton;
    Handle<Node> privacyWidget;
    Handle<Node> agreementWidget;
    Action<> onAcceptAction;
};

}  // namespace wm
