/*
 * Shows the chosen game server and starts the connection to it. When the login module reports a
 * selection, ShowSelectedServer fills in the server's number, name and state and opens the window.
 * OnStart goes by the state remembered then: it either refuses with a box or hides the window and
 * connects. A lost network connection hides the window as well.
 */
#include "login/windows/login_ui.h"

#include "app/version/agreement_cfg_data.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/platform/application.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/web_replies.h"
#include "login/windows/notice_ui.h"
#include "login/windows/select_server_ui.h"
#include "net/net_mgr.h"
#include "sdk/platform_utility.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/boxes/privacy_ui.h"
#include "ui/trvx_ui_tool.h"
#include "world/effects/sound_mgr.h"

namespace wm {
namespace {

constexpr float kButtonSpacing = 135;

Ref<LoginProcessModule> Process() {
    return LoginMgr::Instance().GetLoginModule<LoginProcessModule>();
}

// OK starts the login over.
void RefuseStart(std::string_view messageKey) {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMsgByMsgId(messageKey),
                                          [] { LoginMgr::Instance().EnterGameHandler(); });
}

void Repair() {
    // Wipes all local saves, the remembered account among them, so this runs only as the callback
    // of the question in AskToRepair.
    LocalSave::DeleteAll();
    Application::Quit();
}

void AskToRepair() {
    MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                          MsgCfgTool::GetMsgCfgFormat("LoginUI_ConfirmRepair"), Repair);
}

}  // namespace

WM_WINDOW(LoginUI);

std::string LoginUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void LoginUI::Init() {
    BaseUI::Init();
    // The lambda is registered under `this`, which lets RemoveAll(this) in Release find it.
    NetMgr::Instance().OnDisconnectAction.Add(this, [this] { SetVisible(false); });
    Process()->OnSelectLoginGateServerAction.Add(this, &LoginUI::ShowSelectedServer);
}

void LoginUI::Release() {
    BaseUI::Release();
    NetMgr::Instance().OnDisconnectAction.RemoveAll(this);
    Process()->OnSelectLoginGateServerAction.RemoveAll(this);
}

void LoginUI::OnInitUICtrl() {
    serverNumberLabel = Bind<Label>("ServerContainer/ServerNumberLabel");
    serverNameLabel = Bind<Label>("ServerContainer/ServerNameLabel");
    stateWidget = MakeRef<ServerStateWidget>(BindNode("ServerContainer/StateWidget"));
    OnClick("StartButton", [this] { OnStart(); });

    const auto switchBtn =
        OnClick("ServerContainer/SwitchButton", [] { SelectServerUI::Instance().ShowUI(); });
    const auto logoutButton = OnClick("BtnContainer/LogoutButton", [this] { OnLogout(); });
    const auto repairButton = OnClick("BtnContainer/RepairButton", AskToRepair);
    const auto agreemengButton =
        OnClick("BtnContainer/AgreementButton", [] { PrivacyUI::Instance().SetVisible(true); });
    // This node is kept in a field because its visibility is decided anew at each opening. The
    // other buttons are settled once, below.
    noticeButton = OnClick("BtnContainer/NoticeButton", [] { NoticeUI::Instance().ShowUI(); })->GetNode();
    // The order here is the order on screen, starting at the right end.
    btnList = {logoutButton->GetNode(), repairButton->GetNode(), agreemengButton->GetNode(), noticeButton};

    logoutButton->GetNode()->SetActive(!PlatformUtility::IsSV());
    switchBtn->GetNode()->SetActive(!Edition::IsVest());
    repairButton->GetNode()->SetActive(!Edition::IsVest());
}

void LoginUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    ShowRightsNotice();
    SoundMgr::Instance().PlaySound(Edition::IsVest() ? "TRVXOpeningBg" : "BG_MUSIC_BATTLE_OPENING_THEME");
    // Must come before ArrangeButtons, which gives a place only to the buttons that are active.
    noticeButton->SetActive(NoticeUI::Instance().IsHaveNoticeInfo());
    ArrangeButtons();
}

void LoginUI::ShowRightsNotice() {
    // Without agreement data the labels keep the text they already have.
    const auto& agreement = AgreementCfgDataMgr::agreementCfgData;
    if (!agreement) {
        return;
    }
    // Each label is looked up and tested by itself, so a layout may have either, both or neither.
    if (const Handle<Label> label = parentGO->Get<Label>("NewLabel")) {
        label->SetText(agreement->copyRights);
    }
    if (const Handle<Label> label = parentGO->Get<Label>("Desc1Label")) {
        label->SetText(agreement->copyRights);
        label->GetNode()->SetActive(true);
    }
}

void LoginUI::ArrangeButtons() {
    // The position moves on only for an active button, so hidden ones leave no gap. With the
    // logout button hidden, repair stands at 0, agreement at -135 and notice at -270.
    float x = 0;
    for (const Handle<Node>& button : btnList) {
        if (button->ActiveSelf()) {
            button->SetLocalPosition({x, 0, 0});
            x -= kButtonSpacing;
        }
    }
}

void LoginUI::ShowSelectedServer() {
    const Ref<QNPHPReturn_GameServerInfoItem> server = Process()->GetSelectGateServerInfo();
    // The resource check precedes any use of the labels. If it fails, or no server is selected,
    // the window is left as it is.
    if (!server || !CheckLoadResource()) {
        return;
    }
    serverNumberLabel->SetText(MsgCfgTool::GetMsgCfgFormat("LoginUI_0", server->number));
    serverNameLabel->SetText(server->name);
    // Kept for OnStart, which does not ask again: a change of the server's state counts only after
    // the next selection event.
    runningState = static_cast<eGateRunningState>(server->state);
    stateWidget->Show(server->state);
    SetVisible(true);
}

void LoginUI::OnStart() {
    using enum eGateRunningState;
    // The comparison relies on the order of the enum: any value below eGRS_Idle is treated like an
    // offline server. Moving the enumerators would change which servers can be started.
    if (runningState == eGRS_Offline || runningState < eGRS_Idle) {
        RefuseStart("LoginUI_Offline");
    } else if (runningState == eGRS_Full) {
        RefuseStart("LoginUI_Full");
    } else {
        SetVisible(false);
        // Connecting is put off to a later frame, after the window has been told to hide. The
        // module is looked up when the action runs.
        CoDelegator::DelayFrameAction([] { Process()->ConnectGateServer(); });
    }
}

void LoginUI::OnLogout() {
    // If the SDK reports that no logout took place, the window stays open.
    if (QNSDKLogicMgr::Instance().Logout()) {
        SetVisible(false);
    }
}

}  // namespace wm
