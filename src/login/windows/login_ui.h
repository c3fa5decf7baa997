#pragma once

#include "login/windows/server_state_widget.h"
#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// The title screen once the account is known: the chosen server, and the button that starts the game.
class LoginUI : public TBaseUI<LoginUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;

private:
    void ShowSelectedServer();
    void OnStart();
    void OnLogout();
    void ShowRightsNotice();
    void ArrangeButtons();

    Handle<Label> serverNumberLabel;
    Handle<Label> serverNameLabel;
    Ref<ServerStateWidget> stateWidget;
    eGateRunningState runningState = eGateRunningState::eGRS_Idle;
    Handle<Node> noticeButton;

    /// The row of small buttons, from the right.
    List<Handle<Node>> btnList;
};

}  // namespace wm
