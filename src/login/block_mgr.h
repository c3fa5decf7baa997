#pragma once

#include <cstdint>
#include <string>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace wm {

/// Hears that the account is blocked.
class BlockMgr : public Singleton<BlockMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;

    /// When the block ends, by the server's clock, and the reason.
    Event<std::uint32_t, const std::string&> OnBlockTimeAction;
};

}  // namespace wm
