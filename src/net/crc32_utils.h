#pragma once

#include <cstdint>
#include <string_view>

namespace wm::CRC32Utils {

/// The CRC-32 of zlib and PNG; 0 for no bytes.
std::uint32_t Compute(std::string_view bytes);

}  // namespace wm::CRC32Utils
