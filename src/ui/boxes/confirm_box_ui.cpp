/*
 * Shows question boxes during start-up and turns bundle failures into a choice between retrying
 * and quitting. Requests pass through ever more general methods: the retry helpers settle the
 * type, captions and quit action, and ShowMsgBoxUI checks the type and hands a filled request to
 * Ask. Init subscribes to the bundle failure event and Release unsubscribes.
 */
#include "ui/boxes/confirm_box_ui.h"

#include "assets/update/asset_bundle_version_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/platform/application.h"
#include "ui/boxes/pre_start_text.h"

namespace wm {

WM_WINDOW(ConfirmBoxUI);

void ConfirmBoxUI::Init() {
    // Without this guard a second call would add the failure handler again, and one failed bundle
    // would ask twice.
    if (isInited) {
        return;
    }
    isInited = true;
    BaseUI::Init();
    AssetBundleVersionMgr::Instance().onFailDelegate.Add(this, &ConfirmBoxUI::OnAddFailAssetBundle);
}

void ConfirmBoxUI::Release() {
    BaseUI::Release();
    AssetBundleVersionMgr::Instance().onFailDelegate.RemoveAll(this);
}

void ConfirmBoxUI::ShowMsgBoxUI(eMessageBoxType type, std::string title, std::string content,
                                std::string okCaption, std::string noCaption, Action<> okAction,
                                Action<> noAction) {
    if (IsKnownBoxType(type)) {
        Ask({.type = type,
             .title = std::move(title),
             .content = std::move(content),
             .okCaption = std::move(okCaption),
             .noCaption = std::move(noCaption),
             .okAction = std::move(okAction),
             .noAction = std::move(noAction)});
    }
}

// The title and both captions fall back to fixed English words, so this box has something to say
// even where the message rows are missing.
void ConfirmBoxUI::ShowRetryOrQuit(std::string content, Action<> retry) {
    AskToRetry(PreStartTextOr("QNSDKGameOrderIdMgr_3", "ERROR"), std::move(content), std::move(retry));
}

void ConfirmBoxUI::AskToRetry(std::string title, std::string content, Action<> retry) {
    ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, std::move(title), std::move(content),
                 PreStartTextOr("QNSDKAPIPayMgr_11", "TRY"),
                 PreStartTextOr("VersionUI_UpdateForcedExit", "QUIT"), std::move(retry), Application::Quit);
}

void ConfirmBoxUI::OnAddFailAssetBundle(Ref<AssetBundleDownloadInfo>, bool isDownloadFailed) {
    AskToRetry(PreMsgCfgTool::GetMessage("ConfirmBoxUI_3"),
               PreMsgCfgTool::GetMessage(isDownloadFailed ? "ConfirmBoxUI_2" : "ConfirmBoxUI_0"),
               [] { AssetBundleVersionMgr::Instance().StartHotUpdate(true, true); });
}

}  // namespace wm
