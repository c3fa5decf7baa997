#pragma once

#include <cstdint>

namespace wm {

/// Can keep an NPC that has left in the scene for now.
class ICheckDeleteNpc {
public:
    virtual ~ICheckDeleteNpc() = default;
    virtual bool IsCanDelete(std::uint32_t npcId) = 0;
};

}  // namespace wm
