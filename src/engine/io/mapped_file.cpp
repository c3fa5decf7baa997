/*
 * Maps a whole file read-only and unmaps it when its owner is destroyed. `Open` needs the
 * descriptor just long enough to learn the size and make the mapping. Ownership then moves between
 * objects, and a null `start` means that there is nothing to unmap.
 */
#include "engine/io/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/base/format.h"

namespace wm {
namespace {

// Takes the error as a value, so that building the message cannot change it.
[[noreturn]] void Fail(const std::string& path, int error) {
    throw Error(Format("{0}: {1}", path, std::strerror(error)));
}

// Closed once mapped: the mapping holds the file by itself.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Needs no check, since `Open` makes one only from a valid number.
    ~Descriptor() { close(number); }

    int number;
};

}  // namespace

std::optional<MappedFile> MappedFile::Open(const std::string& path) {
    const int number = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (number < 0) {
        // Only a missing file gives nothing; a refused permission, for one, throws.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Fail(path, errno);
    }
    const Descriptor file(number);
    struct stat status{};
    if (fstat(file.number, &status) != 0) {
        Fail(path, errno);
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    // No bytes cannot be mapped, and need not be.
    if (size == 0) {
        return MappedFile(nullptr, 0);
    }
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.number, 0);
    if (start == MAP_FAILED) {
        Fail(path, errno);
    }
    return MappedFile(start, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : start(std::exchange(other.start, nullptr)), size(std::exchange(other.size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // The old mapping passes to `other` and lasts until that is destroyed, so views of it stay
    // valid until then. Assigning an object to itself changes nothing.
    std::swap(start, other.start);
    std::swap(size, other.size);
    return *this;
}

MappedFile::~MappedFile() {
    if (start) {
        munmap(start, size);
    }
}

}  // namespace wm
