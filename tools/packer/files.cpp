/*
 * Hashes bytes into a short name, and uses such names to find the results of costly work on disk
 * before making them again.
 */
#include "packer/files.h"

#include <fmt/format.h>

#include "engine/io/files.h"

namespace wm::pack {

namespace fs = std::filesystem;

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

std::string Remembered(const Path& folder, std::string_view key, const std::function<std::string()>& make) {
    const Path file = folder / Fingerprint(key);
    if (fs::exists(file)) {
        return ReadSource(file);
    }
    // If this throws, nothing is stored and the next call tries again.
    std::string bytes = make();
    Files::WriteAtomically(file, bytes);
    return bytes;
}

}  // namespace wm::pack
