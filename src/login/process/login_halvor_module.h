#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "login/login_module.h"

namespace MSG {
struct MsgClientHalvorErrorRes;
}

namespace wm {

/// Passes on the login server's answers about the game's own accounts.
class LoginHalvorModule : public ILoginModule {
public:
    void Init() override;
    void Release() override;
    void Logout() override;

    /// Every answer to a login, a successful one included.
    Event<Ref<MSG::MsgClientHalvorErrorRes>> OnHalvorLoginErrorAction;

    /// 0 when the account was made.
    Event<std::uint32_t> OnHalvorRegisterAccountAction;
};

}  // namespace wm
