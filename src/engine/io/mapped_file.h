#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

/// A file's bytes, read-only, mapped into memory rather than read: pages that nothing touches are never read,
/// and those touched cost no copy. A file replaced by a rename keeps its old bytes here.
class MappedFile {
public:
    /// Nothing when there is no such file; a file that cannot be read throws.
    static std::optional<MappedFile> Open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(start), size}; }

private:
    MappedFile(void* start, std::size_t size) : start(start), size(size) {}

    void* start = nullptr;
    std::size_t size = 0;
};

}  // namespace wm
