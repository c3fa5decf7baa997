#pragma once

#include <cstdint>

namespace wm::sandbox {

/// A function whose mode only the script library's full edition plays; the sample game never opens it.
bool IsKeptShut(std::uint32_t function);

}  // namespace wm::sandbox
