/*
 * Shows a turning sprite while the login connection is being restored, or when a caller asks
 * through ShowUI. Reconnect states and callers share one flag, isShowing, and the start of a stage
 * switch clears it and hides the window.
 */
#include "ui/boxes/waiting_ui.h"

#include "engine/gui/sprite.h"
#include "login/login_mgr.h"
#include "login/process/login_reconnect_module.h"
#include "ui/trvx_ui_tool.h"
#include "ui/visuals/node_motion.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// Init and Release both reach the event through the login module, so it must exist at both times.
Event<eLoginReconnectState>& ReconnectEvent() {
    return LoginMgr::Instance().GetLoginModule<LoginReconnectModule>()->OnSwitchReconnStateAction;
}

}  // namespace

WM_WINDOW(WaitingUI);

std::string WaitingUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void WaitingUI::Init() {
    BaseUI::Init();
    ReconnectEvent().Add(this, [this](eLoginReconnectState state) {
        using enum eLoginReconnectState;
        // Every other state hides the spinner, even one that another caller asked for.
        ShowUI(state == eLRS_GateServConnecting || state == eLRS_WaitingReconMsgRes);
    });
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &WaitingUI::OnStartSwitchGameStageAction);
}

void WaitingUI::Release() {
    BaseUI::Release();
    ReconnectEvent().RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void WaitingUI::OnInitUICtrl() {
    constexpr float kDegreesPerSecond = 240;
    rollSprite = Bind<Sprite>("RollSprite");
    // At 240 degrees per second a full turn takes 1.5 seconds.
    const Handle<Rotate> rotate = rollSprite->GetNode()->GetOrAdd<Rotate>();
    rotate->axis = {0, 0, 1};
    rotate->rate = kDegreesPerSecond;
}

void WaitingUI::ShowUI(bool isVisible) {
    // SetVisible queues each request, so repeats of the same wish are stopped here.
    if (isVisible != isShowing) {
        SetVisible(isVisible);
        isShowing = isVisible;
    }
}

void WaitingUI::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    // This skips the test in ShowUI, so a hide is requested whatever the flag says.
    SetVisible(false);
    isShowing = false;
}

}  // namespace wm
