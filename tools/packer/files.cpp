#include "packer/files.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>

namespace wm::pack {

namespace fs = std::filesystem;

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

void WriteWhole(const Path& file, std::string_view bytes) {
    static std::atomic<int> serial;
    const Path partial = fmt::format("{}.{}.partial", file.string(), serial++);
    fs::create_directories(file.parent_path());
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    if (!stream) {
        throw SourceError(file, "cannot be written");
    }
    fs::rename(partial, file);
}

std::string Remembered(const Path& folder, std::string_view key, const std::function<std::string()>& make) {
    const Path file = folder / Fingerprint(key);
    if (fs::exists(file)) {
        return ReadSource(file);
    }
    std::string bytes = make();
    WriteWhole(file, bytes);
    return bytes;
}

}  // namespace wm::pack
