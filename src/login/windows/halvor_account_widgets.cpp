/*
 * Checks what was typed in the login and register panels, sends the request and acts on the
 * server's answer. Both panels submit through the shared OnSubmit, so Login and Register run only
 * after the length check. The answers arrive later as events of the login module, and the handlers
 * read the inputs again instead of keeping a copy of the request. A successful registration saves
 * the account name and asks for the login panel, which fills itself from the save when it is
 * shown.
 */
#include "login/windows/halvor_account_widgets.h"

#include "core/local_save.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/controls/input_field.h"
#include "login/login_mgr.h"
#include "login/process/login_halvor_module.h"
#include "login/windows/halvor_login_ui.h"
#include "net/net_mgr.h"
#include "protocol/system/login.pb.h"
#include "sdk/channels/halvor_sdk_implment.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"

namespace wm {
namespace {

constexpr int kShortestInput = 6;
constexpr int kLongestAccount = 32;
constexpr int kLongestPassword = 16;
constexpr std::uint32_t kWrongPassword = 1;
constexpr std::uint32_t kNoSuchAccount = 3;

/// The servers count in UTF-16, where a character of four UTF-8 bytes takes two places.
int Utf16Length(std::string_view text) {
    // A UTF-8 byte of 0xF0 or above can only start a four-byte character, so each of these
    // characters adds one: two letters and an emoji are 3 characters and give 4. The lambda takes
    // an unsigned char because a plain char may be signed, and such bytes would then be negative
    // and never match.
    constexpr unsigned char kFourByteLead = 0xF0;
    return CharCount(text) +
           std::ranges::count_if(text, [](unsigned char byte) { return byte >= kFourByteLead; });
}

/// The key of the hint, or empty when both will do.
std::string_view LengthFault(int account, int password) {
    // The first fault wins, with the account before the password: lengths 5 and 3 report only the
    // short account. The limits themselves pass, so an account may have 6 to 32 places and a
    // password 6 to 16.
    if (account < kShortestInput) {
        return "LoginUI_AccountTooShort";
    }
    if (account > kLongestAccount) {
        return "LoginUI_AccountTooLong";
    }
    if (password < kShortestInput) {
        return "LoginUI_PasswordTooShort";
    }
    return password > kLongestPassword ? "LoginUI_PasswordTooLong" : "";
}

/// The box's text key for a refusal, or empty for a code that the client does not answer.
std::string_view RefusalKey(std::uint32_t errorCode) {
    switch (errorCode) {
        case kWrongPassword:
            return "LoginUI_Password";
        case kNoSuchAccount:
            return "LoginUI_NoThisPlayer";
        default:
            return "";
    }
}

Ref<LoginHalvorModule> Answers() {
    return LoginMgr::Instance().GetLoginModule<LoginHalvorModule>();
}

}  // namespace

HalvorAccountWidget::HalvorAccountWidget(Handle<Node> node)
    : UIView(node),
      accountInput(Bind<InputField>("AccountInput")),
      passwordInput(Bind<InputField>("PasswordInput")) {}

void HalvorAccountWidget::OnSubmit(std::string_view buttonPath, const Action<>& submit) {
    // The lambda outlives this call, so it holds its own copy of `submit`. It reads the inputs at
    // the click, not when the button is bound.
    const auto checkAndSubmit = [this, submit] {
        // The view points at a string literal, so it stays valid after LengthFault returns.
        const std::string_view fault =
            LengthFault(Utf16Length(accountInput->Value()), Utf16Length(passwordInput->Value()));
        if (fault.empty()) {
            submit();
        } else {
            HintsUI::Instance().ShowByMsgId(fault);
        }
    };
    OnClick(buttonPath, checkAndSubmit);
}

void HalvorAccountWidget::Fill(std::string_view account, std::string_view password) {
    accountInput->SetValue(account);
    passwordInput->SetValue(password);
}

HalvorLoginWidget::HalvorLoginWidget(Handle<Node> node)
    : HalvorAccountWidget(node), sdkImplement(MakeRef<HalvorSDKImplment>()) {
    OnSubmit("LoginButton", [this] { Login(); });
    OnClick("RegisterButton", [] { HalvorLoginUI::Instance().ShowLoginWidget(false); })
        ->GetNode()
        ->SetActive(true);
    Answers()->OnHalvorLoginErrorAction.Add(this, &HalvorLoginWidget::OnAnswer);
}

void HalvorLoginWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        // Each showing overwrites what was typed with the saved values. Hiding leaves the inputs
        // alone.
        Fill(LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNT),
             LocalSave::GetString(LocalSaveDef::LOGIN_PASSWORD));
    }
}

void HalvorLoginWidget::Login() {
    // Saved before the answer is known, so the name is remembered even when the login is refused.
    // The password waits for OnAnswer.
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, accountInput->Value());
    MSG::MsgClientHalvorLoginReq request;
    request.username = accountInput->Value();
    request.userpwd = passwordInput->Value();
    NetMgr::Instance().SendMsg(MSG_CLIENT_HALVOR_LOGIN_REQ, request);
    // The window is away while the answer is pending. After a refusal that has a text, the OK of
    // OnAnswer's box brings it back.
    HalvorLoginUI::Instance().SetVisible(false);
}

void HalvorLoginWidget::OnAnswer(Ref<MSG::MsgClientHalvorErrorRes> reply) {
    // Code 0 means success, although the event and the message are named after errors.
    if (reply->errorCode != 0) {
        // Any other code leaves the account window hidden, with nothing said.
        if (const std::string_view key = RefusalKey(reply->errorCode); !key.empty()) {
            MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage(key),
                                                  [] { HalvorLoginUI::Instance().SetVisible(true); });
        }
        return;
    }
    // Both values come from the inputs, which must therefore still hold what Login sent.
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, accountInput->Value());
    LocalSave::SetString(LocalSaveDef::LOGIN_PASSWORD, passwordInput->Value());
    // The server's consent does not end the login: the SDK object carries it on from here.
    sdkImplement->Login();
}

HalvorRegisterWidget::HalvorRegisterWidget(Handle<Node> node) : HalvorAccountWidget(node) {
    OnSubmit("SubmitButton", [this] { Register(); });
    OnClick("BackButton", [] { HalvorLoginUI::Instance().ShowLoginWidget(true); });
    Answers()->OnHalvorRegisterAccountAction.Add(this, &HalvorRegisterWidget::OnAnswer);
}

void HalvorRegisterWidget::SetVisible(bool visible) {
    parentGO->SetActive(visible);
    if (visible) {
        Fill("", "");
    }
}

void HalvorRegisterWidget::Register() {
    MSG::MsgClientHalvorRegisterReq request;
    request.account = accountInput->Value();
    request.password = passwordInput->Value();
    // Unlike Login, this leaves the window open and the inputs filled, since OnAnswer takes the
    // account name from them.
    NetMgr::Instance().SendMsg(MSG_CLIENT_HALVOR_REGISTER_REQ, request);
}

void HalvorRegisterWidget::OnAnswer(std::uint32_t code) {
    // Every code but 0 gets the same hint, and both inputs have to be typed again.
    if (code != 0) {
        HintsUI::Instance().ShowByMsgId("HalvorLoginUI_HaveUser");
        Fill("", "");
        return;
    }
    // The save must be updated before ShowLoginWidget, because the login panel reads it when it
    // appears. The old password is removed so that it is not offered together with the new
    // account's name.
    LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNT, accountInput->Value());
    LocalSave::DeleteKey(LocalSaveDef::LOGIN_PASSWORD);
    HintsUI::Instance().ShowByMsgId("HalvorLoginUI_RegisterSuccess");
    HalvorLoginUI::Instance().ShowLoginWidget(true);
}

}  // namespace wm
