#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "login/login_module.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgClientToGateServerReconnectRes;
}

namespace wm {

enum class eLoginReconnectState : int {
    eLRS_None,
    eLRS_GateServConnecting,
    eLRS_WaitingReconMsgRes,
    eLRS_Success,
};

/// Tries once to win back a connection that a running game has lost, and otherwise returns to the login
/// stage.
class LoginReconnectModule : public ILoginModule, public ICheckCanWalk {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    bool IsReconnecting() const { return isReconnecting; }
    bool IsCanWalk() override { return !isReconnecting; }

    Event<eLoginReconnectState> OnSwitchReconnStateAction;

private:
    void OnDisconnected();
    void OnConnected();
    void OnReconnectRes(Ref<MSG::MsgClientToGateServerReconnectRes> reply);
    void OnEnterMainGame();
    bool IsAtOrBoundForLogin() const;
    void EndAttempt();
    void pauseReconnect();
    void switchState(eLoginReconnectState state);

    bool isReconnecting = false;

    /// The connection has ended on the login stage, which sees to that unless it is already being left.
    bool isLostAtLogin = false;
    eLoginReconnectState loginReconState = eLoginReconnectState::eLRS_None;

    /// When the current state began; 0 for every other state.
    std::array<double, 4> reconStateTimeDict{};
    eGameStage targetStage = eGameStage::eGS_Launch;
};

}  // namespace wm
