#pragma once

#include <cstdint>

namespace wm::sandbox {

class Session;

/// Tells the client the role's count of one kind (`eValueType`), as the value sync carries it.
void SendValue(Session& session, std::uint32_t valueKey, std::uint32_t valueNumber);

}  // namespace wm::sandbox
