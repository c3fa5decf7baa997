/*
 * Answers a failed scene load in one of two ways. If the login scene itself failed, there is
 * nowhere to fall back to, so the player may retry or quit; after any other failure the session is
 * ended first and a message follows.
 */
#include "app/scene_failure.h"

#include "config/msg_cfg_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "ui/boxes/confirm_box_ui.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

void ReturnToLogin() {
    LoginMgr::Instance().LogoutDirectly();
    NetMgr::Instance().Close();
    LoginMgr::Instance().TriggerDisconnEvent();
}

}  // namespace

void OnSceneFailure(eGameStage target, const std::string& sceneName) {
    ConfirmBoxUI& box = ConfirmBoxUI::Instance();
    const std::string text = PreMsgCfgTool::GetMessage("StageMgr_LoadFailed");
    if (target == eGameStage::eGS_Login) {
        // Copies the name, because the box is answered after this function has returned.
        box.ShowRetryOrQuit(text,
                            [target, sceneName] { StageMgr::Instance().SwitchStage(target, sceneName); });
        return;
    }
    // First, because the switch closes every window.
    ReturnToLogin();
    box.ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, PreMsgCfgTool::GetMessage("ConfirmBoxUI_3"), text);
}

}  // namespace wm
