#pragma once

#include <cstdint>

namespace wm::sandbox {

class GameServer;
class Role;

/// A function whose mode only the script library's full edition plays; the sample game never opens it.
bool IsKeptShut(std::uint32_t function);

/// As the role's client is told it; of any role, online or not.
bool IsFunctionOpen(GameServer& server, Role& role, std::uint32_t function);

}  // namespace wm::sandbox
