/*
 * Shows the panel that matches SelectRoleMgr's current stage, and closes the window once the role
 * is made or the game goes to another stage. The panels act on the manager, whose stage event
 * comes back to OnSwitchRoleStage, so no panel has to switch another directly. A video layer in
 * the same window pauses the game's sound while it plays.
 */
#include "login/role/select_role_ui.h"

#include "config/msg_cfg_tool.h"
#include "engine/anim/animator.h"
#include "engine/gui/controls/button.h"
#include "login/role/select_role_avatar_ui_module.h"
#include "login/role/select_role_name_ui_module.h"
#include "login/role/select_role_sex_ui_module.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/loading_ui.h"
#include "world/effects/sound_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr float kShortestVideoSeconds = 10;

}  // namespace

WM_WINDOW(SelectRoleUI);

void SelectRoleUI::Init() {
    BaseUI::Init();
    SelectRoleMgr::Instance().OnSwitchRoleStageAction.Add(this, &SelectRoleUI::OnSwitchRoleStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SelectRoleUI::OnSwitchGameStageSuccess);
}

void SelectRoleUI::Release() {
    BaseUI::Release();
    SelectRoleMgr::Instance().OnSwitchRoleStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void SelectRoleUI::OnInitUICtrl() {
    sexUIModule = MakeRef<SelectRoleSexUIModule>(BindNode("SexContainer"));
    avatarUIModule = MakeRef<SelectRoleAvatarUIModule>(BindNode("AvatarContainer"));
    nameUIModule = MakeRef<SelectRoleNameUIModule>(BindNode("NameContainer"), [this] { SetVisible(false); });
    backButton = OnClick("BackButton", [] { SelectRoleMgr::Instance().Back(); })->GetNode();

    videoPlayer = Bind<Animation>("VideoTexture");
    OnClick("VideoTexture", [this] { AskToEndVideo(); });
    videoSkipButton = OnClick("VideoTexture/SkipButton", [this] { EndVideo(); })->GetNode();
    videoPlayer->GetNode()->SetActive(false);
}

void SelectRoleUI::OnSwitchGameStageSuccess(eGameStage stage, eGameStage) {
    if (stage == eGameStage::eGS_SelectRole) {
        LoadingUI::Instance().SetActive(false);
    } else if (IsVisible()) {
        // The connection was lost before the role was made.
        SetVisible(false);
    }
}

void SelectRoleUI::OnSwitchRoleStage(eSelectRoleStage stage) {
    using enum eSelectRoleStage;
    // The panels and the back button are made in OnInitUICtrl, so the window must be loaded before
    // they are touched.
    CheckLoadResource();
    // The sex choice comes first, so there is nothing to go back to; Back does nothing there
    // either.
    backButton->SetActive(stage == eSRS_Avatar || stage == eSRS_Name);
    sexUIModule->SetVisible(stage == eSRS_Sex);
    avatarUIModule->SetVisible(stage == eSRS_Avatar);
    nameUIModule->SetVisible(stage == eSRS_Name);
    SetVisible(true);
}

Task SelectRoleUI::VideoTask() {
    SoundMgr::Instance().Pause();
    videoPlayer->GetNode()->SetActive(true);
    videoSkipButton->SetActive(false);
    // Ten seconds pass before the player is looked at, so a clip of 4 seconds ends at 10 and one
    // of 15 at about 15.
    co_await Seconds(kShortestVideoSeconds);
    co_await Until([this] { return !videoPlayer->IsPlaying(); });
    EndVideo();
}

void SelectRoleUI::AskToEndVideo() {
    // Nothing here halts the video: the question opens while it runs, and EndVideo is handed to
    // the box as the callback.
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMessage("SelectRoleUI_0"),
                                          {this, &SelectRoleUI::EndVideo});
}

// Brings back the sound that VideoTask paused and hides the picture, whether the clip ended or was
// cut short.
void SelectRoleUI::EndVideo() {
    videoTask.Stop();
    SoundMgr::Instance().UnPause();
    videoPlayer->Stop();
    videoPlayer->GetNode()->SetActive(false);
}

}  // namespace wm
