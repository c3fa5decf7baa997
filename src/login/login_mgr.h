#pragma once

#include <string>
#include <typeindex>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "login/login_module.h"

namespace wm {

struct QNPHPReturn_GameBeforeNoticeItem;

using NoticeList = List<Ref<QNPHPReturn_GameBeforeNoticeItem>>;

/// The entry to the login, and the owner of its modules (login/process/).
class LoginMgr : public Singleton<LoginMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// Empty before `Init`.
    template <class T>
    Ref<T> GetLoginModule() const {
        return loginModuleDict.Get(typeid(T)).template As<T>();
    }

    /// Checks the resource version, shows the announcements once, and connects to the login server.
    void EnterGameHandler();

    /// Back to the login stage, after a connection that could not be won back.
    void TriggerDisconnEvent();

    /// Shows the login server the token that the back end gave for a verified account.
    void SDKPHPLoginReq(const std::string& token, const std::string& extValue);

    /// Forgets the login, at the channel's SDK too. The connection and the stage are the caller's business.
    void Logout();
    void LogoutDirectly();

    Event<> OnTryConnectAction;

    /// The game was sent back to the login stage: features drop what they know of the role.
    Event<> OnDisConnecAction;
    Event<const NoticeList&> OnShowNoticeAction;

    /// Raised by the channels' SDKs.
    Event<> OnSDKLoginSuccessAction;

private:
    template <class T>
    void AddModule();
    void CallModules(void (ILoginModule::*method)());
    void onPhpVersionVersionRes();
    void connectLoginServAction();
    void OnNotices(const NoticeList& notices);
    void Connect();

    OrderedMap<std::type_index, Ref<ILoginModule>> loginModuleDict;
    std::optional<double> lastCheckTime;
    bool isShowedNoticeUI = false;
};

}  // namespace wm
