#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace wm {

/// The vest edition's way to the login and into its world. Its script library calls `Init` and `Start`.
class TRVXProcessMgr : public Singleton<TRVXProcessMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Start();

    /// Never raised by the client itself; kept for the script library.
    Event<> OnCreateRoleAction;
    Event<> OnEnterMainGameAction;

private:
    void OnEnterWorld();
};

}  // namespace wm
