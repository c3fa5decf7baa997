/*
 * Listens to SelectRoleMgr and StageMgr to decide what the window shows and when it closes; the
 * panels, button and video it holds are bound when its controls are set up.
 */
#pragma once

#include "login/role/select_role_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Animation;
class SelectRoleAvatarUIModule;
class SelectRoleNameUIModule;
class SelectRoleSexUIModule;

/// The role creation's window, with one panel for each of its stages.
class SelectRoleUI : public TBaseUI<SelectRoleUI> {
public:
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;

private:
    void OnSwitchRoleStage(eSelectRoleStage stage);
    void OnSwitchGameStageSuccess(eGameStage stage, eGameStage previous);
    Task VideoTask();
    void AskToEndVideo();
    void EndVideo();

    // These stay empty until OnInitUICtrl has run, so use them only after the window is loaded.
    Ref<SelectRoleSexUIModule> sexUIModule;
    Ref<SelectRoleAvatarUIModule> avatarUIModule;
    Ref<SelectRoleNameUIModule> nameUIModule;
    Handle<Node> backButton;
    Handle<Animation> videoPlayer;
    Handle<Node> videoSkipButton;
    TaskHandle videoTask;
};

}  // namespace wm
