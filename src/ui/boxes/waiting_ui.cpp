#include "ui/boxes/waiting_ui.h"

#include "core/rotate_utility.h"
#include "engine/base/pending.h"
#include "ui/trvx_ui_tool.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(WaitingUI);

std::string WaitingUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void WaitingUI::Init() {
    BaseUI::Init();
    // Shown in eLRS_GateServConnecting and eLRS_WaitingReconMsgRes, hidden in the other states.
    Pending("LoginReconnectModule.OnSwitchReconnStateAction");
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &WaitingUI::OnStartSwitchGameStageAction);
}

void WaitingUI::Release() {
    BaseUI::Release();
    Pending("LoginReconnectModule.OnSwitchReconnStateAction");
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void WaitingUI::OnInitUICtrl() {
    constexpr float kDegreesPerSecond = 240;
    BindNode("RollSprite")->GetOrAdd<RotateUtility>()->zSpeed = kDegreesPerSecond;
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
