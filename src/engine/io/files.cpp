#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/platform/heap.h"

namespace wm::Files {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr std::size_t kReadChunk = 64 * 1024;
/// From here on, fresh storage for a whole file is given large pages: bundles of megabytes are read whole,
/// and storage that large is mapped anew each time.
constexpr std::size_t kLargeFile = 4 * 1024 * 1024;

[[noreturn]] void ThrowSystemError(std::string_view action, const fs::path& file) {
    const std::string reason = std::generic_category().message(errno);
    throw Error(Format("Cannot {0} {1}: {2}", action, file.string(), reason));
}

/// Closes the file that it was given, if any.
struct Descriptor {
    int number;

    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) {
            close(number);
        }
    }
};

constexpr std::string_view kPartSuffix = ".part";

fs::path UniqueNameBeside(const fs::path& file) {
    static std::atomic<int> serial = 0;
    return Format("{0}.{1}-{2}{3}", file.string(), getpid(), serial++, kPartSuffix);
}

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// Whether `name` is one that `UniqueNameBeside` gives `file`: "file.PROCESS-SERIAL.part".
bool IsPartOf(std::string_view name, const std::string& file) {
    if (!name.starts_with(file + '.') || !name.ends_with(kPartSuffix)) {
        return false;
    }
    const std::string_view middle =
        name.substr(file.size() + 1, name.size() - file.size() - 1 - kPartSuffix.size());
    const std::size_t dash = middle.find('-');
    return dash != std::string_view::npos && IsNumber(middle.substr(0, dash)) &&
           IsNumber(middle.substr(dash + 1));
}

bool WriteNew(const fs::path& file, std::string_view bytes, Sync sync) {
    const File stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    if (!stream) {
        return false;
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) != 1) {
        return false;
    }
    return std::fflush(stream.get()) == 0 && (sync == Sync::No || fsync(fileno(stream.get())) == 0);
}

}  // namespace

std::string Read(const fs::path& file) {
    std::string bytes;
    ReadInto(file, bytes);
    return bytes;
}

void ReadInto(const fs::path& file, std::string& bytes) {
    const Descriptor opened{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    const int descriptor = opened.number;
    if (descriptor < 0) {
        ThrowSystemError("read", file);
    }
    // Asked of the open file, which spares looking the path up again. Cleared first, so that storage too
    // small is replaced rather than copied over. The size is only a hint: the file may have grown, or be a
    // pipe. Appended in chunks, so that the storage is written once and not cleared first.
    struct stat status{};
    const bool isSizeKnown = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    bytes.clear();
    const char* const oldStorage = bytes.data();
    bytes.reserve(isSizeKnown ? static_cast<std::size_t>(status.st_size) : 0);
    if (bytes.data() != oldStorage && bytes.capacity() >= kLargeFile) {
        Heap::PreferLargePages(bytes.data(), bytes.capacity());
    }
    char chunk[kReadChunk];
    while (true) {
        const ssize_t count = read(descriptor, chunk, sizeof(chunk));
        if (count == 0) {
            return;
        }
        if (count < 0 && errno != EINTR) {
            ThrowSystemError("read", file);
        }
        if (count > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
        }
    }
}

std::optional<std::string> ReadIfPresent(const fs::path& file) {
    return fs::exists(file) ? std::optional(Read(file)) : std::nullopt;
}

void WriteAtomically(const fs::path& file, std::string_view bytes, Sync sync) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }
    const fs::path beside = UniqueNameBeside(file);
    if (!WriteNew(beside, bytes, sync) || std::rename(beside.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        std::remove(beside.c_str());
        errno = reason;
        ThrowSystemError("write", file);
    }
}

void RemoveLeftoverWrites(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        if (IsPartOf(entry->path().filename().string(), name)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

bool IsSafeRelativeName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '\\' || std::iscntrl(c); };
    const auto isNoName = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
    return std::ranges::none_of(name, isForbidden) && !Split(name, '/').Any(isNoName);
}

fs::path Below(const fs::path& folder, std::string_view name) {
    if (!IsSafeRelativeName(name)) {
        throw Error(Format("\"{0}\" is not a safe file name", name));
    }
    return folder / name;
}

}  // namespace wm::Files
