#include "ui/boxes/waiting_ui.h"

#include "core/rotate_utility.h"
#include "login/login_mgr.h"
#include "login/process/login_reconnect_module.h"
#include "ui/trvx_ui_tool.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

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
    const Handle<Node> rollSprite = BindNode("RollSprite");
    rollSprite->GetOrAdd<RotateUtility>()->zSpeed = kDegreesPerSecond;
}

void WaitingUI::ShowUI(bool isVisible) {
    if (isVisible != isShowing) {
        SetVisible(isVisible);
        isShowing = isVisible;
    }
}

void WaitingUI::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    SetVisible(false);
    isShowing = false;
}

}  // namespace wm
