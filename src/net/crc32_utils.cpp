/*
 * Hands the bytes to zlib in one call, starting from 0.
 */
#include "net/crc32_utils.h"

#include <zlib.h>

namespace wm {

std::uint32_t CRC32Utils::Compute(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace wm
