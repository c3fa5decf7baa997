/*
 * Presents two agreement pages and holds the start-up until the player decides. PreLoginShowUI
 * stores what comes next and opens the window; OnPreOpen resets the buttons and page and fills in
 * the texts. Accepting records the choice and runs the stored action, while refusing quits.
 */
#include "ui/boxes/privacy_ui.h"

#include "app/version/agreement_cfg_data.h"
#include "core/local_save.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/application.h"

namespace wm {

WM_WINDOW(PrivacyUI);

void PrivacyUI::OnInitUICtrl() {
    refuseButton = OnClick("RefuseButton", [this] { OnRefuse(); });
    accpetButton = OnClick("ConsentButton", [this] { OnAccept(); });
    confirmButton = OnClick("AffirmButton", [this] { OnConfirm(); });
    // The window cannot be closed without a choice.
    if (const Handle<Node> close = parentGO->Find("BgContainer/CloseButton")) {
        close->SetActive(false);
    }
    privacyWidget = BindNode("PrivateContainer");
    agreementWidget = BindNode("AgreementContainer");
    OnClick("PrivacyButton", [this] { ShowPage(Page::Privacy); });
    OnClick("AgreementButton", [this] { ShowPage(Page::Agreement); });
}

// Runs on opening, so whatever page was left on show, the window starts again with the privacy
// page and the two choices.
void PrivacyUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    refuseButton->GetNode()->SetActive(true);
    accpetButton->GetNode()->SetActive(true);
    confirmButton->GetNode()->SetActive(false);
    ShowPage(Page::Privacy);
    FillPages();
}

void PrivacyUI::PreLoginShowUI(Action<> onAccept) {
    onAcceptAction = std::move(onAccept);
    SetVisible(true);
}

void PrivacyUI::ShowPage(Page page) {
    // Both nodes are set from the same value, so exactly one page is active.
    privacyWidget->SetActive(page == Page::Privacy);
    agreementWidget->SetActive(page == Page::Agreement);
}

// Filled on opening and not in OnInitUICtrl, so texts that arrive after the controls are bound
// still appear. Without data the labels stay as they are.
void PrivacyUI::FillPages() {
    if (const auto& agreement = AgreementCfgDataMgr::agreementCfgData) {
        Bind<Label>("PrivateContainer/PrivateScrollView/Label")->SetText(agreement->privacyAgrement);
        Bind<Label>("AgreementContainer/AgreementScrollView/Label")->SetText(agreement->userAgreement);
    }
}

void PrivacyUI::OnRefuse() {
    Application::Quit();
}

void PrivacyUI::OnAccept() {
    // Saved before the action runs, so whatever follows can already read the acceptance.
    LocalSave::SetBool("ACCEPT_AGREEMENT_SIGN", true);
    SetVisible(false);
    std::exchange(onAcceptAction, nullptr)();
}

// Merely hides the window: it neither records an acceptance nor runs the stored action.
void PrivacyUI::OnConfirm() {
    SetVisible(false);
}

}  // namespace wm
