/*
 * Listens for the start of stage switches between `Init` and `Release`, and decides from both
 * stages whether the windows are closed.
 */
#include "ui/ui_helper_mgr.h"

#include "core/edition.h"
#include "ui/framework/ui_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(UIHelperMgr);

void UIHelperMgr::Init() {
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &UIHelperMgr::OnStartSwitchGameStageAction);
}

void UIHelperMgr::Release() {
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
}

void UIHelperMgr::OnStartSwitchGameStageAction(eGameStage target, eGameStage current) {
    // In the vest edition a battle leaves the windows open. So does any switch out of the launch
    // stage, even to the login.
    const bool closesWindows =
        target == eGameStage::eGS_Login || (target == eGameStage::eGS_Fight && !Edition::IsVest());
    if (closesWindows && current != eGameStage::eGS_Launch) {
        UIMgr::Instance().CloseAllUI();
    }
}

}  // namespace wm
