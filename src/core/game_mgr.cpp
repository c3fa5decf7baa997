/*
 * Turns a list of class names into live modules and drives them. Static registrations fill a table
 * from name to instance function, Init looks the names up there, and the passes then call one hook
 * on each registered module in list order. An exception from a hook is logged under the module and
 * pass, and the loop goes on.
 */
#include "core/game_mgr.h"

#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/pending.h"
#include "engine/base/text_form.h"

namespace wm {
namespace {

auto& ModuleClasses() {
    // Built on first use, because registrations run during static initialisation, whose order
    // across source files is not fixed.
    static OrderedMap<std::string, IGameModule& (*)()> classes;
    return classes;
}

}  // namespace

bool RegisterGameModuleClass(std::string_view name, IGameModule& (*instance)()) {
    return ModuleClasses().TryAdd(std::string(name), instance);
}

List<std::string> GameMgr::ModuleClassNames() {
    return ModuleClasses().Keys();
}

void GameMgr::Init(std::span<const std::string_view> moduleNames) {
    for (const std::string_view name : moduleNames) {
        if (const auto instance = ModuleClasses().Get(std::string(name))) {
            Guard(name, [&] { RegisterGameModule(instance()); });
        } else {
            Pending(Format("{0}.Init", name));
        }
    }
    // A separate pass, so that every module is registered before the first hook runs.
    CallEach("Init", &IGameModule::Init);
}

void GameMgr::Run() {
    CallEach("Run", &IGameModule::Run);
    OnRunAction();
}

void GameMgr::Release() {
    CallEach("Release", &IGameModule::Release);
    gameMdlList.clear();
}

void GameMgr::RegisterGameModule(IGameModule& module) {
    // A module listed twice would run twice a frame.
    if (!gameMdlList.Contains(&module)) {
        gameMdlList.push_back(&module);
    }
}

void GameMgr::UnRegisterGameModule(IGameModule& module) {
    gameMdlList.Remove(&module);
}

void GameMgr::CallEach(std::string_view pass, void (IGameModule::*hook)()) {
    for (IGameModule* module : gameMdlList) {
        try {
            (module->*hook)();
        } catch (const std::exception& error) {
            LogCaught(Format("{0}.{1}", TextFormOf(*module), pass), error);
        }
    }
}

}  // namespace wm
