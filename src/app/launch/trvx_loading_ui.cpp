/*
 * Shows the loading screen and ties it to the stage switches. StageMgr's events open it when
 * certain switches start and close it shortly after they succeed, while SetRatio can write the
 * progress at any time in between. Opening and closing also carry the shared backdrop along, and
 * the hint label is switched separately, so that it is hidden once the login stage is reached.
 */
#include "app/launch/trvx_loading_ui.h"

#include "core/co_delegator.h"
#include "engine/base/checked.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "ui/hud/background_ui.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/effects/sound_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using enum eGameStage;

constexpr float kLingerSeconds = 0.05F;
constexpr int kWholePercent = 100;
// A backdrop lower than the screen is stretched to it, and made this much wider.
constexpr float kBackgroundWidening = 1.15F;

}  // namespace

WM_WINDOW(TRVXLoadingUI);

void TRVXLoadingUI::OnInitUICtrl() {
    hintsLabel = Bind<Label>("HintLabel");
    hintsLabel->GetNode()->SetActive(true);
    bgSprite = Bind<Sprite>("BgContiner/BgSprite");
}

void TRVXLoadingUI::Init() {
    BaseUI::Init();
    StageMgr& stages = StageMgr::Instance();
    stages.OnStartSwitchGameStageAction.Add(this, &TRVXLoadingUI::OnStartSwitch);
    // Brings the hint back after OnSwitchSuccess has hidden it at the login stage.
    stages.OnSwitchGameStagePreSuccessAction.Add(
        this, [this](eGameStage, eGameStage) { hintsLabel->GetNode()->SetActive(true); });
    stages.OnSwitchGameStageSuccessAction.Add(this, &TRVXLoadingUI::OnSwitchSuccess);
    FitBackground();
}

// Changes only a sprite lower than the screen, and not in proportion: on a screen 1080 high, a
// sprite of 1001 by 720 becomes 1151 by 1080, the width being cut to a whole number.
void TRVXLoadingUI::FitBackground() {
    const float screenHeight = GuiSpace::ScreenRect().Size().y;
    if (!bgSprite || static_cast<float>(bgSprite->Height()) >= screenHeight) {
        return;
    }
    bgSprite->SetHeight(screenHeight);
    bgSprite->SetWidth(
        static_cast<float>(Truncate(static_cast<float>(bgSprite->Width()) * kBackgroundWidening)));
}

void TRVXLoadingUI::SetActive(bool active) {
    // Without this check a repeated call would run the open or close hooks again, although nothing
    // changes.
    if (parentGO->ActiveSelf() == active) {
        return;
    }
    if (active) {
        OnPreOpen();
    } else {
        OnPreClose();
    }
    parentGO->SetActive(active);
}

void TRVXLoadingUI::SetRatio(float ratio) {
    if (!hintsLabel) {
        return;
    }
    // Cut, not rounded, and capped: 0.459 shows 45%, 1.2 shows 100%, and 0.005 gives 0 and so the
    // text without a number.
    const int percent = std::min(Truncate(ratio * kWholePercent), kWholePercent);
    hintsLabel->SetText(percent == 0 ? "Please wait..." : Format("Please wait...({0}%)", percent));
}

void TRVXLoadingUI::OnAfterOpen() {
    BaseUI::OnAfterOpen();
    BackgroundUI::Instance().SetActive(true);
}

void TRVXLoadingUI::OnPreClose() {
    BaseUI::OnPreClose();
    // A full-screen window that is still open goes on using the backdrop, so it stays.
    if (!MainUIBackWidget::IsOpenFullScreenUI()) {
        BackgroundUI::Instance().SetActive(false);
    }
}

void TRVXLoadingUI::OnStartSwitch(eGameStage target, eGameStage current) {
    // Into or out of the login, and back from a fight to the main stage. Going from the main stage
    // into a fight does not open this screen.
    if (target == eGS_Login || current == eGS_Login || (target == eGS_Main && current == eGS_Fight)) {
        SetActive(true);
    }
}

void TRVXLoadingUI::OnSwitchSuccess(eGameStage stage, eGameStage) {
    CoDelegator::DelaySecondsAction(kLingerSeconds, {this, [this] { SetActive(false); }});
    if (stage == eGS_Main) {
        SoundMgr::Instance().PlaySound("TRVXMainStageBg");
    } else if (stage == eGS_Login) {
        hintsLabel->GetNode()->SetActive(false);
    }
}

}  // namespace wm
