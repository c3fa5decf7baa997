#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace wm {

/// The login queue. The protocol has no message for it, so nothing raises its event.
class LineUpMgr : public Singleton<LineUpMgr>, public IGameModule {
public:
    /// How many players are ahead.
    Event<std::uint32_t> OnWaitAction;
};

}  // namespace wm
