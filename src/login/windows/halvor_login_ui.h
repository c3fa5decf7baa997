#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgSdkPHPLoginRes;
}

namespace wm {

class HalvorLoginWidget;
class HalvorRegisterWidget;
struct WebReqRet;

/// Logs in to, or registers, one of the game's own accounts. With the SDK switched on it hands over to that.
class HalvorLoginUI : public TBaseUI<HalvorLoginUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// The login panel, or else the register panel.
    void ShowLoginWidget(bool visible);

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void onPlatformLoginAction();
    void OnChannelChecked(bool success, Ref<WebReqRet> reply);
    void ShowPanels(bool showsLogin);
    void OnTokenLogin(Ref<MSG::MsgSdkPHPLoginRes> reply);

    Ref<HalvorLoginWidget> loginWidget;
    Ref<HalvorRegisterWidget> registerWidget;
    Handle<Node> sdkSwitchLoginBtn;
    Handle<Node> warningLabel;
    bool isFirst = true;
};

}  // namespace wm
