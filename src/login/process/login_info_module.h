#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "login/login_module.h"

namespace MSG {
struct MsgClientLoginSuccessSync;
}

namespace wm {

/// What a login leaves behind, to show to the servers later.
struct SavedLogin {
    static SavedLogin Read();
    static void Forget();

    bool IsComplete() const { return accountId != 0 && !accessToken.empty(); }

    std::uint64_t accountId = 0;
    std::string accessToken;
};

/// Hears the login server's greeting, and saves the account and the token that it grants.
class LoginInfoModule : public ILoginModule {
public:
    void Init() override;
    void Release() override;
    void Logout() override { SavedLogin::Forget(); }

    Event<> OnLoginInfoUpdateAction;
    Event<> OnLoginCheckSuccessAction;

private:
    void OnLoginSuccess(Ref<MSG::MsgClientLoginSuccessSync> sync);
};

}  // namespace wm
