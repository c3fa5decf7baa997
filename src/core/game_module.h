#pragma once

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

}  // namespace wm
