/*
 * Wraps a GameMgr of its own, so that the vest edition's short module list is initialised, run and
 * released apart from the one that Launch drives.
 */
#pragma once

#include "core/game_mgr.h"

namespace wm {

/// The vest edition's modules.
class TRVXMgr : public Singleton<TRVXMgr>, public IGameModule {
public:
    void Init() override;
    void Run() override { modules.Run(); }
    void Release() override { modules.Release(); }

    void RegisterGameModule(IGameModule& module) { modules.RegisterGameModule(module); }
    void UnRegisterGameModule(IGameModule& module) { modules.UnRegisterGameModule(module); }

private:
    GameMgr modules;
};

}  // namespace wm
