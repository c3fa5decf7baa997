/*
 * Puts a box in front of a player whose client is too old, on a signal from either the login
 * version manager or the game version manager. Init subscribes one handler to each and Release
 * removes both. The handlers choose the text, the buttons and the actions, and all of it goes
 * through Show, which fills in the request for Ask.
 */
#include "ui/boxes/version_box_ui.h"

#include "app/game_data_center.h"
#include "app/version/game_version_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "login/login_version_mgr.h"

namespace wm {
namespace {

// With an empty address no page opens, but the client quits all the same.
void downloadNewVersion(const std::string& downloadUrl) {
    if (!downloadUrl.empty()) {
        Browser::OpenUrl(downloadUrl);
    }
    Application::Quit();
}

}  // namespace

WM_WINDOW(VersionBoxUI);

void VersionBoxUI::Init() {
    if (isInited) {
        return;
    }
    isInited = true;
    BaseUI::Init();
    LoginVersionMgr::Instance().OnVersionAction.Add(this, &VersionBoxUI::onVersionAction);
    GameVersionMgr::Instance().OnCheckLoginVersionAction.Add(this, &VersionBoxUI::OnCheckLoginVersionAction);
}

void VersionBoxUI::Release() {
    BaseUI::Release();
    LoginVersionMgr::Instance().OnVersionAction.RemoveAll(this);
    GameVersionMgr::Instance().OnCheckLoginVersionAction.RemoveAll(this);
}

// The No button gets its usual caption here, while ShowUI passes one for leaving the game.
void VersionBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction,
                                Action<> noAction) {
    if (IsKnownBoxType(eMBT)) {
        Show(eMBT, std::move(content), "VersionBoxUI_Label2", std::move(okAction), std::move(noAction));
    }
}

void VersionBoxUI::OnCheckLoginVersionAction(LoginVersionError versionError, const std::string& downloadUrl) {
    if (!NeedsNewClient(versionError)) {
        return;
    }
    // The address is copied into the action, which runs on a later tap, when the reference may no
    // longer be valid.
    const Action<> download = [downloadUrl] { downloadNewVersion(downloadUrl); };
    // With TIP_UPDATE, No goes on with the installed client. With FORCE_UPDATE there is only OK,
    // which leads to the download. Under any other tag no box appears.
    const QNSDKEnumUpdateClientTag tag = GameDataCenter::Instance().GameClientInfo().updateClientTag;
    if (tag == QNSDKEnumUpdateClientTag::TIP_UPDATE) {
        ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, PreMsgCfgTool::GetMessage("VersionBoxUI_0"), download,
                     [] { GameVersionMgr::Instance().ContinueAsInstalled(); });
    } else if (tag == QNSDKEnumUpdateClientTag::FORCE_UPDATE) {
        ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, PreMsgCfgTool::GetMessage("VersionUI_UpdateForced"), download);
    }
}

void VersionBoxUI::onVersionAction(LoginVersionError versionError,
                                   Ref<MSG::ClientToLoginServerCheckVersionRes>) {
    ShowUI(versionError);
}

void VersionBoxUI::ShowUI(LoginVersionError versionError) {
    if (versionError == LoginVersionError::LoginVersionError_None) {
        return;
    }
    // The address is read at the tap, not when the box opens, so a value set in between is the one
    // used.
    const auto download = [] {
        downloadNewVersion(GameDataCenter::Instance().GameClientInfo().updateClientUrl);
    };
    // Both answers end the client: Yes opens the download page first, No quits at once.
    Show(eMessageBoxType::eMBT_YesNo, PreMsgCfgTool::GetMessage("VersionUI_UpdateForced"),
         "VersionUI_UpdateForcedExit", download, Application::Quit);
}

void VersionBoxUI::Show(eMessageBoxType eMBT, std::string content, const std::string& noCaptionKey,
                        Action<> okAction, Action<> noAction) {
    // Types other than Yes/No pass an empty OK caption, while title and No caption are filled for
    // each type.
    const bool asks = eMBT == eMessageBoxType::eMBT_YesNo;
    Ask({.type = eMBT,
         .title = PreMsgCfgTool::GetMessage("VersionBoxUI_Label1"),
         .content = std::move(content),
         .okCaption = asks ? PreMsgCfgTool::GetMessage("VersionBoxUI_Label3") : "",
         .noCaption = PreMsgCfgTool::GetMessage(noCaptionKey),
         .okAction = std::move(okAction),
         .noAction = std::move(noAction),
         .okCloses = false});
}

}  // namespace wm
