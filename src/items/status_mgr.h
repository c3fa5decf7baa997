#pragma once

#include "config/status_config.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace MSG {
struct MsgStatusExpiredSync;
}

namespace wm {

/// Passes on the server's notice that a timed status of the player has run out.
class StatusMgr : public Singleton<StatusMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    Event<eStatusType> OnStatusExpiredAction;

private:
    void onStatusExpiredSync(Ref<MSG::MsgStatusExpiredSync> sync);
};

}  // namespace wm
