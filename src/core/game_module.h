#pragma once

#include <string_view>

namespace wm {

/// A feature manager, driven by `GameMgr` in registration order.
class IGameModule {
public:
    virtual ~IGameModule() = default;

    /// Subscribes to messages and events. No table is loaded yet.
    virtual void Init() {}

    /// Removes what `Init` subscribed.
    virtual void Release() {}

    /// Once a frame.
    virtual void Run() {}
};

bool RegisterGameModuleClass(std::string_view name, IGameModule& (*instance)());

/// Gives a singleton manager its place in the list of app/game_modules.cpp. One line in its source file,
/// inside `namespace wm`.
#define WM_GAME_MODULE(Class)                               \
    [[maybe_unused]] static const bool k##Class##IsModule = \
        RegisterGameModuleClass(#Class, []() -> IGameModule& { return Class::Instance(); })

}  // namespace wm
