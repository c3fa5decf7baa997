#pragma once

#include "app/version/game_version_info.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace MSG {
struct ClientToLoginServerCheckVersionRes;
}

namespace wm {

/// Passes on the login server's verdict on the client's version, which comes unasked.
class LoginVersionMgr : public Singleton<LoginVersionMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    Event<LoginVersionError, Ref<MSG::ClientToLoginServerCheckVersionRes>> OnVersionAction;

    /// The version is accepted.
    Event<> OnVersionCheckFinishedAction;

private:
    void OnCheckVersionRes(Ref<MSG::ClientToLoginServerCheckVersionRes> reply);
};

}  // namespace wm
