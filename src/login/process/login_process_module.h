#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "login/login_module.h"

namespace MSG {
struct ClienttoGateServerVerifyRes;
struct MsgClientLoginCheckAccessTokenRes;
}  // namespace MSG

namespace wm {

struct QNPHPReturn_GameLoginServerInfo;
struct QNPHPReturn_GameRecentServerInfoList;
struct QNPHPReturn_GameServerInfoItem;

enum class eLoginState : int {
    eLS_None,
    eLS_WebLoginInfo,
    eLS_LSConnecting,
    eLS_PlatformLogin,
    eLS_GSConnecting,
    eLS_GTSVertifying,
    eLS_WaitingPlayerInfo,
    eLS_EnterGame,
};

/// Takes the player from the login stage into the world: the login server's address, the saved token or the
/// platform's login, a game server, and that server's gate. It starts over when the connection is lost on the
/// way.
class LoginProcessModule : public ILoginModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;
    void Logout() override;

    /// Does nothing while that is under way already.
    void ConnenctLoginServer();
    bool IsConnectLoginServer() const;

    /// Does nothing until a server is chosen.
    void ConnectGateServer();
    void SetSelectGateServer(Ref<QNPHPReturn_GameServerInfoItem> server);
    const Ref<QNPHPReturn_GameServerInfoItem>& GetSelectGateServerInfo() const { return serverInfoItem; }

    eLoginState State() const { return loginState; }

    Event<> OnPlatformLoginAction;
    Event<> OnSelectLoginGateServerAction;

private:
    void switchLoginState(eLoginState state);
    void OnLoginServerAddress(Ref<QNPHPReturn_GameLoginServerInfo> address);
    void RetryLoginServer();
    void OnConnected();
    void onLoginInfoUpdateAction();
    void OnTokenChecked(Ref<MSG::MsgClientLoginCheckAccessTokenRes> reply);
    void StartPlatformLogin();
    Task PlatformLoginTask();
    void onLoginCheckSuccessAction();
    void OnPlayerServers(Ref<QNPHPReturn_GameRecentServerInfoList> servers);
    void OnVerified(Ref<MSG::ClienttoGateServerVerifyRes> reply);
    bool AreChecksDue() const;

    /// True once for a wait in that state that has lasted longer.
    bool TimesOut(eLoginState state, double seconds);
    void StartOverWhenDue();

    eLoginState loginState = eLoginState::eLS_None;

    /// When the wait of the current state began; nothing once it has been answered or reported.
    std::optional<double> waitStartTime;
    std::string loginServIp;
    int loginServPort = 0;
    Ref<QNPHPReturn_GameServerInfoItem> serverInfoItem;
    bool isInited = false;
    double reconnectTime = 0;
    TaskHandle platformLoginTask;
};

}  // namespace wm
