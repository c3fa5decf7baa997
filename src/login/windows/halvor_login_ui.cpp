/*
 * Decides whether the player sees the account panels or the SDK's login, after two checks. The
 * platform login event asks the back end for the channel's state, and the window opens unless the
 * answer closes the channel. Each opening, and each switch of panels, then asks for outstanding
 * assets before ShowPanels sets what is visible. The reply to a token login stores the account id
 * and hides the window.
 */
#include "login/windows/halvor_login_ui.h"

#include "app/game_data_center.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/co_delegator.h"
#include "core/local_save.h"
#include "engine/gui/controls/button.h"
#include "engine/platform/application.h"
#include "login/login_mgr.h"
#include "login/process/login_process_module.h"
#include "login/web/web_req_mgr.h"
#include "login/windows/halvor_account_widgets.h"
#include "net/net_mgr.h"
#include "protocol/system/sdk.pb.h"
#include "sdk/qn_sdk_logic_mgr.h"
#include "sdk/sdk_mgr.h"
#include "ui/boxes/message_box2_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr int kChannelClosed = 1;
constexpr float kFirstSdkLoginSeconds = 0.1F;
constexpr float kLaterSdkLoginSeconds = 1.1F;

// Returned by reference, so that Add and RemoveAll work on the module's own event and not on a
// copy.
Event<>& PlatformLoginEvent() {
    return LoginMgr::Instance().GetLoginModule<LoginProcessModule>()->OnPlatformLoginAction;
}

/// The back end's explanation when it has closed the channel. An answer that makes no sense closes nothing.
std::optional<std::string> ClosingMessage(bool success, const Ref<WebReqRet>& reply) {
    // The tests run from the outside in, so nothing is read from a missing reply. Only status 1
    // together with a message closes the channel: status 1 without a message is logged and gives
    // nullopt, and status 2 with a message gives nullopt too.
    if (!success || !reply || !reply->data) {
        Log::Debug("channelcheck no success!");
    } else if (!reply->GetInt("status")) {
        Log::Debug("channelcheck error 1");
    } else if (!reply->GetString("message")) {
        Log::Debug("channelcheck error 2");
    } else if (reply->GetInt("status") == kChannelClosed) {
        return reply->GetString("message");
    }
    return std::nullopt;
}

}  // namespace

WM_WINDOW(HalvorLoginUI);

std::string HalvorLoginUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void HalvorLoginUI::Init() {
    BaseUI::Init();
    PlatformLoginEvent().Add(this, &HalvorLoginUI::onPlatformLoginAction);
    NetMgr::Instance().RegMsgAction(MSG_SDK_PHP_LOGIN_RES, this, &HalvorLoginUI::OnTokenLogin);
}

void HalvorLoginUI::Release() {
    BaseUI::Release();
    PlatformLoginEvent().RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

void HalvorLoginUI::OnInitUICtrl() {
    loginWidget = MakeRef<HalvorLoginWidget>(BindNode("LoginContainer"));
    registerWidget = MakeRef<HalvorRegisterWidget>(BindNode("RegisterContainer"));
    sdkSwitchLoginBtn = OnClick("SDKSwitchLoginButton", [] { SDKMgr::Instance().Login(); })->GetNode();
    warningLabel = BindNode("WarningLabel");
}

void HalvorLoginUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    // An opening asks for the login panel, even if the register panel was the last one in use.
    ShowLoginWidget(true);
    warningLabel->SetActive(false);
}

void HalvorLoginUI::onPlatformLoginAction() {
    Log::Debug("onPlatformLoginAction -> IsVisible -> {0}", IsVisible());
    WebParams params = ChannelParams();
    params.Set("version", GameDataCenter::Instance().GetClientVersion());
    // The window is not opened here but in OnChannelChecked, once the request has been answered or
    // has failed.
    WebReqMgr::Instance().Req(eWebPhpUrlType::eWPUT_SDKBrantChannelStateUrl, std::move(params),
                              {this, &HalvorLoginUI::OnChannelChecked});
}

void HalvorLoginUI::OnChannelChecked(bool success, Ref<WebReqRet> reply) {
    if (const auto message = ClosingMessage(success, reply)) {
        // A closed channel leaves one way on: OK quits the application.
        MessageBox2UI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, *message, Application::Quit);
    } else if (!IsVisible()) {
        SetVisible(true);
    }
}

void HalvorLoginUI::ShowLoginWidget(bool visible) {
    // The panels change only in the callback, so the earlier ones stay as they are until the check
    // answers. Any outstanding bytes end in a box whose OK quits, and ShowPanels is not reached.
    AssetBundleVersionMgr::Instance().CheckRemoteAssets(
        {this, [this, visible](std::int64_t pendingBytes) {
             if (pendingBytes > 0) {
                 MessageBoxUI::Instance().ShowMsgBoxUI(
                     eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage("HalvorLoginUI_0"), Application::Quit);
             } else {
                 ShowPanels(visible);
             }
         }});
}

void HalvorLoginUI::ShowPanels(bool showsLogin) {
    // With the SDK on, both panels are hidden and only the switch button shows, whatever
    // `showsLogin` says. With it off, `showsLogin` picks exactly one panel.
    const bool usesSdk = QNSDKLogicMgr::Instance().isEnableSDK();
    loginWidget->SetVisible(!usesSdk && showsLogin);
    registerWidget->SetVisible(!usesSdk && !showsLogin);
    sdkSwitchLoginBtn->SetActive(usesSdk);
    if (usesSdk) {
        // The SDK's login also starts by itself, without a click: after 0.1 seconds the first time
        // and 1.1 seconds later on. `isFirst` falls only when the delayed action runs, so a second
        // call before that still gets the short delay.
        CoDelegator::DelaySecondsAction(isFirst ? kFirstSdkLoginSeconds : kLaterSdkLoginSeconds,
                                        {this, [this] {
                                             isFirst = false;
                                             SDKMgr::Instance().Login();
                                         }});
    }
}

void HalvorLoginUI::OnTokenLogin(Ref<MSG::MsgSdkPHPLoginRes> reply) {
    Log::Debug(MsgCfgTool::GetMessage("HalvorLoginUI_1"));
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, std::to_string(reply->accountId));
    SetVisible(false);
}

}  // namespace wm
