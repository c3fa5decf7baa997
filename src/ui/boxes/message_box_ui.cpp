/*
 * Shows the game's general message box and raises it for blocks, speed tools and network errors.
 * The public and event-driven requests all end in the longer ShowMsgBoxUI, which fills the request
 * for Ask. Init subscribes to four managers and Release unsubscribes from the same four, so a new
 * subscription needs its line in both. Entering the main game or switching stage takes down a box
 * that is on show.
 */
#include "ui/boxes/message_box_ui.h"

#include "app/game_process_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "core/time_mgr.h"
#include "engine/platform/application.h"
#include "login/block_mgr.h"
#include "net/net_mgr.h"
#include "net/server_time_mgr.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/trvx_ui_tool.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_WINDOW(MessageBoxUI);

std::string MessageBoxUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void MessageBoxUI::Init() {
    BaseUI::Init();
    GameProcessMgr::Instance().OnEnterMainGameAction.Add(this, &MessageBoxUI::OnEnterMainGameAction);
    BlockMgr::Instance().OnBlockTimeAction.Add(this, &MessageBoxUI::OnBlockTimeAction);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &MessageBoxUI::OnStartSwitchGameStageAction);
    NetMgr::Instance().OnNetworkErrorAction.Add(this, &MessageBoxUI::OnNetworkErrorAction);
}

void MessageBoxUI::Release() {
    BaseUI::Release();
    GameProcessMgr::Instance().OnEnterMainGameAction.RemoveAll(this);
    BlockMgr::Instance().OnBlockTimeAction.RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    NetMgr::Instance().OnNetworkErrorAction.RemoveAll(this);
}

void MessageBoxUI::OnInitUICtrl() {
    // The camera blur is switched off for this edition before the base class sets up the controls.
    if (Edition::IsVest()) {
        baseUIInfo->isBlurMainCamera = false;
    }
    TBoxUI::OnInitUICtrl();
}

void MessageBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, std::string title, std::string content, std::string ok,
                                std::string no, Action<> okAction, Action<> noAction, bool immediatelyOpen) {
    Ask({.type = eMBT,
         .title = std::move(title),
         .content = std::move(content),
         .okCaption = std::move(ok),
         .noCaption = std::move(no),
         .okAction = std::move(okAction),
         .noAction = std::move(noAction)},
        immediatelyOpen);
}

// Adds the standard title and captions, then calls the longer overload, so a change to how
// requests are built belongs there.
void MessageBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, std::string content, Action<> okAction,
                                Action<> noAction, bool immediatelyOpen) {
    ShowMsgBoxUI(eMBT, MsgCfgTool::GetMessage("NpcFightFacade_3"), std::move(content),
                 MsgCfgTool::GetMessage("QNSDKGameOrderIdMgr_5"), MsgCfgTool::GetMessage("QNSDKAPIPayMgr_12"),
                 std::move(okAction), std::move(noAction), immediatelyOpen);
}

void MessageBoxUI::OnBlockTimeAction(std::uint32_t timeStamp, const std::string& blockDesc) {
    const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
    // A block that has run out shows nothing. The test must also come before the subtraction
    // below, which is unsigned and would wrap to a huge number of minutes.
    if (now >= timeStamp) {
        return;
    }
    // Whole minutes plus one, so the text never says 0. With a divisor of 60, 59 seconds left give
    // 0 + 1 = 1, and 125 give 2 + 1 = 3.
    const std::uint32_t minutes = (timeStamp - now) / TimeMgr::MINUTE_PER_SECOND + 1;
    // A description sent with the block wins over the standard text, and then the minutes are not
    // shown.
    ShowAndQuit(blockDesc.empty() ? MsgCfgTool::GetMsgCfgFormat("MessageBoxUI_UserBlock", minutes)
                                  : blockDesc);
}

void MessageBoxUI::OnUseSpeedToolAction() {
    ShowAndQuit(MsgCfgTool::GetMsgByMsgId("MessageBoxUI_UseSpeedCheatTool"));
}

void MessageBoxUI::OnEnterMainGameAction() {
    Dismiss();
}

void MessageBoxUI::OnStartSwitchGameStageAction(eGameStage, eGameStage) {
    Dismiss();
}

void MessageBoxUI::OnNetworkErrorAction(const std::string& text) {
    // Confirming logs the player out, unlike the block and speed tool boxes, which quit the
    // application.
    ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, text, [] { QNSDKLogicMgr::Instance().Logout(); });
}

void MessageBoxUI::ShowAndQuit(std::string content) {
    // Quit is given as both actions, so the no action cannot serve as a way back into the game.
    ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, std::move(content), Application::Quit, Application::Quit);
}

// Only hides the box. The actions of the request are not run from here.
void MessageBoxUI::Dismiss() {
    if (IsVisible()) {
        SetVisible(false);
    }
}

}  // namespace wm
