#pragma once

#include "sdk/channels/halvor_sdk_implment.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgClientHalvorErrorRes;
}

// The two panels of `HalvorLoginUI`.
namespace wm {

class InputField;

/// A panel with an account name and a password.
class HalvorAccountWidget : public UIView {
protected:
    explicit HalvorAccountWidget(Handle<Node> node);

    /// Makes the button, and Return in the password, run `submit` once both inputs have a proper length.
    void OnSubmit(std::string_view buttonPath, const Action<>& submit);
    void Fill(std::string_view account, std::string_view password);

    Handle<InputField> accountInput;
    Handle<InputField> passwordInput;
};

class HalvorLoginWidget : public HalvorAccountWidget {
public:
    explicit HalvorLoginWidget(Handle<Node> node);

    void SetVisible(bool visible);

private:
    void Login();
    void OnAnswer(Ref<MSG::MsgClientHalvorErrorRes> reply);

    Ref<HalvorSDKImplment> sdkImplement;
};

class HalvorRegisterWidget : public HalvorAccountWidget {
public:
    explicit HalvorRegisterWidget(Handle<Node> node);

    void SetVisible(bool visible);

private:
    void Register();
    void OnAnswer(std::uint32_t code);
};

}  // namespace wm
