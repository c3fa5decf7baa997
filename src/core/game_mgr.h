#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"

namespace wm {

/// Drives the feature managers in one fixed order. An error in one costs that call only.
class GameMgr : public Singleton<GameMgr> {
public:
    /// Registers the named `WM_GAME_MODULE` classes in that order, and then initialises every module.
    void Init(std::span<const std::string_view> moduleNames);
    void Run();
    void Release();

    /// The module must stay alive for as long as it is registered.
    void RegisterGameModule(IGameModule& module);
    void UnRegisterGameModule(IGameModule& module);

    /// The names of all `WM_GAME_MODULE` classes.
    static List<std::string> ModuleClassNames();

    /// Raised every frame, after all modules have run.
    Event<> OnRunAction;

private:
    void CallEach(std::string_view pass, void (IGameModule::*hook)());

    List<IGameModule*> gameMdlList;
};

}  // namespace wm
