#include "engine/io/asset_bundle.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/io/asset_ahead.h"

namespace wm {
namespace {

constexpr int kFilePermissions = 0644;
/// For a bundle on disk, which passes over the other files to the one it reads.
constexpr std::size_t kEntryReadBlock = 64 * 1024;
/// Between two searches for expired assets.
constexpr double kReleaseInterval = 10;

void Check(bool succeeded, archive* zip) {
    if (!succeeded) {
        const char* reason = archive_error_string(zip);
        throw Error(reason ? reason : "The bundle is damaged");
    }
}

la_ssize_t AppendTo(archive*, void* output, const void* bytes, std::size_t size) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

// Entries are stored, not compressed, so together they are never larger than the bundle. Read block by block,
// as the reader hands them, to the end of the entry, where the reader checks the CRC.
std::string ReadEntry(archive* zip, archive_entry* entry, std::size_t& bytesLeft) {
    const auto size = static_cast<std::size_t>(archive_entry_size(entry));
    Check(size <= bytesLeft, zip);
    bytesLeft -= size;
    std::string bytes;
    bytes.reserve(size);
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_data_block(zip, &block, &length, &offset)) == ARCHIVE_OK) {
        Check(std::cmp_equal(offset, bytes.size()) && length <= size - bytes.size(), zip);
        bytes.append(static_cast<const char*>(block), length);
    }
    Check(status == ARCHIVE_EOF && bytes.size() == size, zip);
    return bytes;
}

// Checked as `ReadEntry` checks it, without keeping the bytes.
void SkipEntry(archive* zip, archive_entry* entry) {
    const auto size = static_cast<std::size_t>(archive_entry_size(entry));
    std::size_t passed = 0;
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_data_block(zip, &block, &length, &offset)) == ARCHIVE_OK) {
        Check(std::cmp_equal(offset, passed) && length <= size - passed, zip);
        passed += length;
    }
    Check(status == ARCHIVE_EOF && passed == size, zip);
}

using Reader = std::unique_ptr<archive, decltype(&archive_read_free)>;

Reader NewReader() {
    Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip_seekable(reader.get());
    return reader;
}

AssetBundle::Files ReadEntries(archive* zip, std::size_t bundleSize) {
    AssetBundle::Files files;
    std::size_t bytesLeft = bundleSize;
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(zip, &entry)) != ARCHIVE_EOF;) {
        Check(status == ARCHIVE_OK && archive_entry_pathname(entry), zip);
        files.emplace_back(archive_entry_pathname(entry), ReadEntry(zip, entry, bytesLeft));
    }
    return files;
}

// Asked before every read of a bundle's file, so without making a path of it.
std::optional<std::size_t> FileSize(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(status.st_size);
}

Reader OpenFile(const std::string& path, std::size_t block) {
    Reader reader = NewReader();
    Check(archive_read_open_filename(reader.get(), path.c_str(), block) == ARCHIVE_OK, reader.get());
    return reader;
}

// The start of an entry, which the reader does not check: that comes at the entry's end.
std::string ReadEntryStart(archive* zip, archive_entry* entry, std::size_t length) {
    const auto size = static_cast<std::size_t>(archive_entry_size(entry));
    std::string bytes(std::min(size, length), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const la_ssize_t read = archive_read_data(zip, bytes.data() + filled, bytes.size() - filled);
        Check(read > 0, zip);
        filled += static_cast<std::size_t>(read);
    }
    return bytes;
}

// Found by its name, for a bundle whose entries are not where its list said at opening. Whole unless `length`
// is given.
std::string ReadOneEntry(const std::string& path, const std::string& pathname,
                         std::optional<std::size_t> length = std::nullopt) {
    const std::optional<std::size_t> size = FileSize(path);
    if (!size) {
        throw Error("The bundle's file is gone");
    }
    const Reader reader = OpenFile(path, kEntryReadBlock);
    std::size_t bytesLeft = *size;
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        Check(status == ARCHIVE_OK && archive_entry_pathname(entry), reader.get());
        if (pathname == archive_entry_pathname(entry)) {
            return length ? ReadEntryStart(reader.get(), entry, *length)
                          : ReadEntry(reader.get(), entry, bytesLeft);
        }
    }
    throw Error("The bundle's file has lost it");
}

/// A stretch of a bundle's file, handed to a reader block by block.
struct Stretch {
    int descriptor = -1;
    std::uint64_t position = 0;
    std::uint64_t end = 0;
    // No larger than the stretch, and left unfilled: the reads write it.
    std::size_t blockSize = 0;
    std::unique_ptr<char[]> block;

    ~Stretch() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
};

la_ssize_t ReadStretch(archive* zip, void* data, const void** bytes) {
    auto& stretch = *static_cast<Stretch*>(data);
    const std::size_t wanted = std::min<std::uint64_t>(stretch.blockSize, stretch.end - stretch.position);
    const ssize_t read =
        pread(stretch.descriptor, stretch.block.get(), wanted, static_cast<off_t>(stretch.position));
    if (read < 0) {
        archive_set_error(zip, errno, "The bundle's file cannot be read");
        return ARCHIVE_FATAL;
    }
    stretch.position += static_cast<std::uint64_t>(read);
    *bytes = stretch.block.get();
    return read;
}

}  // namespace

// The stretch from the end of the entry before (its place at opening) to just past this one's end, where the
// reader checks the bytes against the entry's checksum. Its header is read again and must name the same file
// with its bytes at the same place, or the bundle's file is no longer laid out as it was opened, and the
// entry is found by its name. Empty then.
std::optional<std::string> AssetBundle::ReadInPlace(const std::string& path, const Entry& entry,
                                                    std::optional<std::size_t> length) {
    // Room for the data descriptor that may follow an entry's bytes, which the reader looks ahead for.
    constexpr std::uint64_t kTrailer = 64;
    Stretch stretch;
    stretch.descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    if (stretch.descriptor < 0 || fstat(stretch.descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw Error("The bundle's file is gone");
    }
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    if (entry.dataStart + entry.size > fileSize) {
        return std::nullopt;
    }
    stretch.position = entry.from;
    stretch.end = std::min(fileSize, entry.dataStart + entry.size + kTrailer);
    stretch.blockSize = std::min<std::uint64_t>(kEntryReadBlock, stretch.end - stretch.position);
    stretch.block = std::make_unique_for_overwrite<char[]>(stretch.blockSize);
    const Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip_streamable(reader.get());
    archive_entry* header = nullptr;
    if (archive_read_open(reader.get(), &stretch, nullptr, ReadStretch, nullptr) != ARCHIVE_OK ||
        archive_read_next_header(reader.get(), &header) != ARCHIVE_OK || !archive_entry_pathname(header) ||
        entry.pathname != archive_entry_pathname(header) ||
        std::cmp_not_equal(archive_entry_size(header), entry.size) ||
        std::cmp_not_equal(entry.from + archive_filter_bytes(reader.get(), 0), entry.dataStart)) {
        return std::nullopt;
    }
    if (length) {
        return ReadEntryStart(reader.get(), header, *length);
    }
    std::size_t bytesLeft = entry.size;
    return ReadEntry(reader.get(), header, bytesLeft);
}

namespace {

/// The deleter of bytes mapped in place, by which they are told from bytes held in memory.
struct Mapping {
    void* start = nullptr;
    std::size_t length = 0;

    /// Its pages come back from the file as they are read again.
    void LetGoOfPages() const { madvise(start, length, MADV_DONTNEED); }

    void operator()(const std::string_view* view) const {
        munmap(start, length);
        delete view;
    }
};

}  // namespace

// The stretch that `ReadInPlace` reads is mapped, and the reader checks it there, header and checksum. The
// pages that the check brought in are let go of: the file's own come back as they are read.
std::shared_ptr<const std::string_view> AssetBundle::MapInPlace(const std::string& path, const Entry& entry) {
    constexpr std::uint64_t kTrailer = 64;
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    const bool isFile = descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const std::uint64_t start = entry.from / page * page;
    const std::uint64_t end = std::min(fileSize, entry.dataStart + entry.size + kTrailer);
    void* mapping =
        isFile && entry.dataStart + entry.size <= fileSize
            ? mmap(nullptr, end - start, PROT_READ, MAP_PRIVATE, descriptor, static_cast<off_t>(start))
            : MAP_FAILED;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!isFile) {
        throw Error("The bundle's file is gone");
    }
    if (mapping == MAP_FAILED) {
        return nullptr;
    }
    const auto* first = static_cast<const char*>(mapping);
    const Mapping pages{mapping, end - start};
    const std::shared_ptr<const std::string_view> mapped(
        new std::string_view(first + (entry.dataStart - start), entry.size), pages);
    const Reader reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip_streamable(reader.get());
    archive_entry* header = nullptr;
    if (archive_read_open_memory(reader.get(), first + (entry.from - start), end - entry.from) !=
            ARCHIVE_OK ||
        archive_read_next_header(reader.get(), &header) != ARCHIVE_OK || !archive_entry_pathname(header) ||
        entry.pathname != archive_entry_pathname(header) ||
        std::cmp_not_equal(archive_entry_size(header), entry.size) ||
        std::cmp_not_equal(entry.from + archive_filter_bytes(reader.get(), 0), entry.dataStart)) {
        return nullptr;
    }
    SkipEntry(reader.get(), header);
    pages.LetGoOfPages();
    return mapped;
}

void AssetBundle::LetGoOfPagesRead(const std::shared_ptr<const std::string_view>& bytes) {
    if (const Mapping* mapping = std::get_deleter<Mapping>(bytes)) {
        mapping->LetGoOfPages();
    }
}

namespace {

std::filesystem::file_time_type WriteTime(const std::string& path) {
    std::error_code missing;
    return std::filesystem::last_write_time(path, missing);
}

std::uint32_t ChecksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

Assets::Resolver& TheResolver() {
    static auto& resolver = *new Assets::Resolver;
    return resolver;
}

struct Expiry {
    Assets::InUseTest inUse = nullptr;
    Assets::Weight bytes = nullptr;
};

OrderedMap<const AssetKind*, Expiry>& Expiries() {
    static auto& expiries = *new OrderedMap<const AssetKind*, Expiry>;
    return expiries;
}

std::set<const AssetKind*>& KindsThatReadTheirFiles() {
    static auto& kinds = *new std::set<const AssetKind*>;
    return kinds;
}

// Bundles may be made and dropped on workers; their assets are released on the main thread.
struct Living {
    std::mutex mutex;
    std::set<AssetBundle*> bundles;
};

Living& LiveBundles() {
    static auto& live = *new Living;
    return live;
}

// The bundles whose assets are being decoded, which need not be known to the resolver.
List<AssetBundle*>& Decoding() {
    thread_local List<AssetBundle*> bundles;
    return bundles;
}

// Some assets are asked for with their extension.
bool IsNamed(const AssetFile& file, std::string_view assetName) {
    const std::string_view rest = assetName.substr(std::min(file.name.size(), assetName.size()));
    return EqualsIgnoreCase(file.name, assetName.substr(0, file.name.size())) &&
           (rest.empty() || (rest.front() == '.' && EqualsIgnoreCase(rest.substr(1), file.extension)));
}

}  // namespace

Ref<AssetBundle> AssetBundle::Decode(std::string name, std::string_view bytes) {
    const Reader reader = NewReader();
    Check(archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) == ARCHIVE_OK, reader.get());
    return MakeRef<AssetBundle>(std::move(name), ReadEntries(reader.get(), bytes.size()));
}

// Opening reads only the list of files: a window's first open reads and checks just what it shows, and a
// picture's file is read on the worker that unpacks it.
Ref<AssetBundle> AssetBundle::Open(std::string name, const std::string& path) {
    const std::optional<std::size_t> size = FileSize(path);
    if (!size) {
        return nullptr;
    }
    // Before reading, so that a file replaced meanwhile counts as another.
    const std::filesystem::file_time_type writeTime = WriteTime(path);
    const Reader reader = OpenFile(path, kEntryReadBlock);
    Files names;
    std::vector<Entry> entries;
    std::size_t bytesLeft = *size;
    std::uint64_t lastEnd = 0;
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        Check(status == ARCHIVE_OK && archive_entry_pathname(entry), reader.get());
        // Stored, not compressed, so together they are never larger than the bundle.
        const auto entrySize = static_cast<std::size_t>(archive_entry_size(entry));
        Check(entrySize <= bytesLeft, reader.get());
        bytesLeft -= entrySize;
        names.emplace_back(archive_entry_pathname(entry), std::string());
        // The reader has just passed this entry's header, so its bytes start here.
        const auto dataStart = static_cast<std::uint64_t>(archive_filter_bytes(reader.get(), 0));
        entries.push_back({.pathname = archive_entry_pathname(entry),
                           .from = lastEnd,
                           .dataStart = dataStart,
                           .size = entrySize});
        lastEnd = dataStart + entrySize;
    }
    const auto bundle = MakeRef<AssetBundle>(std::move(name), std::move(names));
    bundle->path = path;
    bundle->entries = std::move(entries);
    bundle->writeTime = writeTime;
    return bundle;
}

std::string AssetBundle::Read(const AssetFile& file) const {
    if (!IsOnDisk()) {
        return file.bytes;
    }
    return ReadFromDisk(file.Path(), path, entries.at(&file - files.data()), writeTime);
}

// The reader checks each file against the bundle's own checksum of it. Ours is taken at the first read, where
// the bytes are read anyway, and is needed only once the bundle's file has been replaced: a file read before
// that must still be what it was, and one first read after cannot be vouched for.
std::string AssetBundle::ReadFromDisk(const std::string& filePath, const std::string& path,
                                      const Entry& entry, std::filesystem::file_time_type writeTime) {
    std::string bytes;
    try {
        std::optional<std::string> inPlace = ReadInPlace(path, entry);
        bytes = inPlace ? std::move(*inPlace) : ReadOneEntry(path, entry.pathname);
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", filePath, error.what()));
    }
    const bool isReplaced = WriteTime(path) != writeTime;
    FirstRead& first = *entry.firstRead;
    const std::scoped_lock lock(first.mutex);
    if (!first.checksum && !isReplaced) {
        first.checksum = ChecksumOf(bytes);
    } else if (isReplaced && (!first.checksum || ChecksumOf(bytes) != *first.checksum)) {
        throw Error(Format("{0}: the bundle's file has changed since it was opened", filePath));
    }
    return bytes;
}

const AssetBundle* AssetBundle::OnDiskDecoding(const AssetFile& file) {
    return Decoding().Find([&](const AssetBundle* one) {
        return one->IsOnDisk() && &file >= one->files.data() && &file < one->files.data() + one->files.size();
    });
}

std::function<std::string()> AssetBundle::ReadingAgain(const AssetFile& file) {
    const AssetBundle* bundle = OnDiskDecoding(file);
    if (!bundle) {
        return {};
    }
    const AssetBundle& owner = *bundle;
    return [filePath = file.Path(), path = owner.path, entry = owner.entries.at(&file - owner.files.data()),
            writeTime = owner.writeTime] { return ReadFromDisk(filePath, path, entry, writeTime); };
}

std::shared_ptr<const void> AssetBundle::PrepareAhead() {
    auto held = std::make_shared<List<std::shared_ptr<const void>>>();
    for (const AssetFile& file : files) {
        if (std::ranges::any_of(decoded, [&](const auto& entry) { return entry.first.first == &file; })) {
            continue;
        }
        std::function<std::string()> read = [bytes = file.bytes] { return bytes; };
        if (IsOnDisk()) {
            read = [filePath = file.Path(), path = path, entry = entries.at(&file - files.data()),
                    writeTime = writeTime] { return ReadFromDisk(filePath, path, entry, writeTime); };
        }
        if (std::shared_ptr<const void> entry =
                AssetAhead::Start(weak_from_this().lock(), file, std::move(read))) {
            held->push_back(std::move(entry));
        }
    }
    return held;
}

std::shared_ptr<const std::string_view> AssetBundle::KeepBytes(const AssetFile& file) {
    const AssetBundle* bundle = OnDiskDecoding(file);
    if (!bundle) {
        return HoldBytes(file.KeptBytes());
    }
    const Entry& entry = bundle->entries.at(&file - bundle->files.data());
    // The decoding names the file in what it throws.
    if (WriteTime(bundle->path) == bundle->writeTime) {
        if (std::shared_ptr<const std::string_view> mapped = MapInPlace(bundle->path, entry)) {
            return mapped;
        }
    }
    return HoldBytes(ReadFromDisk(file.Path(), bundle->path, entry, bundle->writeTime));
}

std::string AssetBundle::ReadStart(const AssetFile& file, std::size_t length) {
    const AssetBundle* bundle = OnDiskDecoding(file);
    if (!bundle) {
        return {};
    }
    const Entry& entry = bundle->entries.at(&file - bundle->files.data());
    try {
        std::optional<std::string> inPlace = ReadInPlace(bundle->path, entry, length);
        return inPlace ? std::move(*inPlace) : ReadOneEntry(bundle->path, entry.pathname, length);
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", file.Path(), error.what()));
    }
}

// Empty for a file that can no longer be read as it was.
std::optional<std::uint32_t> AssetBundle::Checksum(const AssetFile& file) const {
    if (!IsOnDisk()) {
        return ChecksumOf(file.bytes);
    }
    const Entry& entry = entries.at(&file - files.data());
    {
        const std::scoped_lock lock(entry.firstRead->mutex);
        if (entry.firstRead->checksum) {
            return entry.firstRead->checksum;
        }
    }
    try {
        return ChecksumOf(ReadFromDisk(file.Path(), path, entry, writeTime));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool AssetBundle::IsUnchangedOnDisk() const {
    return IsOnDisk() && writeTime != std::filesystem::file_time_type::min() && WriteTime(path) == writeTime;
}

bool AssetBundle::HasSameFiles(const AssetBundle& other) const {
    // Reading every file again would cost a window that makes its model again at each opening as much as
    // the first reading did.
    const bool isOneWriting = IsOnDisk() && path == other.path && writeTime == other.writeTime &&
                              writeTime != std::filesystem::file_time_type::min();
    return std::ranges::equal(files, other.files, [&](const AssetFile& mine, const AssetFile& theirs) {
        if (mine.Path() != theirs.Path()) {
            return false;
        }
        if (isOneWriting) {
            return true;
        }
        const std::optional<std::uint32_t> checksum = Checksum(mine);
        return checksum && checksum == other.Checksum(theirs);
    });
}

std::string AssetBundle::Encode(const Files& files) {
    std::string bytes;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                         archive_write_free);
    archive* zip = writer.get();
    archive_write_set_format_zip(zip);
    archive_write_zip_set_compression_store(zip);
    archive_write_set_bytes_per_block(zip, 0);
    Check(archive_write_open(zip, &bytes, nullptr, AppendTo, nullptr) == ARCHIVE_OK, zip);
    for (const auto& [fileName, content] : files) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                                  archive_entry_free);
        archive_entry_set_pathname(entry.get(), fileName.c_str());
        archive_entry_set_mode(entry.get(), AE_IFREG | kFilePermissions);
        archive_entry_set_size(entry.get(), std::ssize(content));
        Check(archive_write_header(zip, entry.get()) == ARCHIVE_OK, zip);
        Check(archive_write_data(zip, content.data(), content.size()) == std::ssize(content), zip);
    }
    Check(archive_write_close(zip) == ARCHIVE_OK, zip);
    return bytes;
}

AssetBundle::AssetBundle(std::string bundleName, Files contents) : name(std::move(bundleName)) {
    for (auto& [fileName, bytes] : contents) {
        const std::size_t dot = fileName.rfind('.');
        const std::string extension = dot == std::string::npos ? "" : ToLower(fileName.substr(dot + 1));
        files.push_back({name, fileName.substr(0, dot), extension, std::move(bytes)});
    }
    const std::scoped_lock lock(LiveBundles().mutex);
    LiveBundles().bundles.insert(this);
}

AssetBundle::~AssetBundle() {
    const std::scoped_lock lock(LiveBundles().mutex);
    LiveBundles().bundles.erase(this);
}

Ref<Asset> AssetBundle::Load(std::string_view assetName, const AssetKind& kind) {
    try {
        return LoadOrThrow(assetName, kind);
    } catch (const AssetAhead::NotReady&) {
        throw;
    } catch (const std::exception& error) {
        LogCaught("Asset", error);
        return nullptr;
    }
}

Ref<Asset> AssetBundle::LoadOrThrow(std::string_view assetName, const AssetKind& kind) {
    AssetFile* file = FindFile(assetName, kind);
    return file ? DecodeOnce(*file, kind) : nullptr;
}

Ref<Asset> AssetBundle::LoadForOneUse(std::string_view assetName, const AssetKind& kind) {
    try {
        AssetFile* file = FindFile(assetName, kind);
        if (!file) {
            return nullptr;
        }
        const auto known = decoded.find({file, &kind});
        return known != decoded.end() ? known->second.asset : DecodeWithBytes(*file, kind);
    } catch (const AssetAhead::NotReady&) {
        throw;
    } catch (const std::exception& error) {
        LogCaught("Asset", error);
        return nullptr;
    }
}

AssetFile* AssetBundle::FindFile(std::string_view assetName, const AssetKind& kind) {
    const List<std::string> extensions = SplitNonEmpty(kind.extensions);
    for (AssetFile& file : files) {
        if (IsNamed(file, assetName) && (extensions.empty() || extensions.Contains(file.extension))) {
            return &file;
        }
    }
    return nullptr;
}

Ref<Asset> AssetBundle::DecodeOnce(AssetFile& file, const AssetKind& kind) {
    // The entry stays empty while its asset is decoded, which ends a circle of references.
    const auto [entry, isNew] = decoded.try_emplace({&file, &kind});
    entry->second.lastLoad = Time::UnscaledNow();
    if (!isNew) {
        return entry->second.asset;
    }
    try {
        entry->second.asset = DecodeWithBytes(file, kind);
    } catch (...) {
        decoded.erase(entry);
        throw;
    }
    return entry->second.asset;
}

// A file on disk is read for its decoding only: the asset keeps what it needs, and a worker that prepares it
// has a copy of its own. A kind that reads its own file reads what it needs.
Ref<Asset> AssetBundle::DecodeWithBytes(AssetFile& file, const AssetKind& kind) {
    // What a worker prepares from the file the decoder takes without it.
    if (IsOnDisk() && !KindsThatReadTheirFiles().contains(&kind) && !AssetAhead::IsUnderWay(file)) {
        file.bytes = Read(file);
        file.isLent = true;
    }
    const auto letGo = [&] {
        if (IsOnDisk()) {
            std::string().swap(file.bytes);
            file.isLent = false;
        }
    };
    if (AssetAhead::MustWait(weak_from_this().lock(), file)) {
        letGo();
        throw AssetAhead::NotReady();
    }
    Decoding().push_back(this);
    try {
        Ref<Asset> asset = kind.decode(file);
        asset->name = file.name;
        Decoding().pop_back();
        letGo();
        return asset;
    } catch (const AssetAhead::NotReady&) {
        Decoding().pop_back();
        letGo();
        throw;
    } catch (const std::exception& error) {
        Decoding().pop_back();
        letGo();
        throw Error(Format("{0}: {1}", file.Path(), error.what()));
    }
}

// Empty while it is decoded; held by more than this bundle while anything uses it.
bool AssetBundle::IsIdle(const Key& key, const Decoded& known) {
    const Expiry expiry = Expiries().Get(key.second);
    const bool isHeld = !known.asset || known.asset.Shared().use_count() > 1;
    return expiry.inUse && !isHeld && !expiry.inUse(*known.asset);
}

// The released assets are dropped once the map is whole again, in case an asset's end reaches back here.
void AssetBundle::ReleaseUnused(double unusedSince) {
    // Kept between rounds with room for a round's usual releases, so that releasing allocates nothing.
    constexpr std::size_t kUsualReleases = 64;
    static List<Ref<Asset>> released = [] {
        List<Ref<Asset>> room;
        room.reserve(kUsualReleases);
        return room;
    }();
    std::erase_if(decoded, [&](auto& entry) {
        auto& [key, known] = entry;
        if (known.lastLoad >= unusedSince || !IsIdle(key, known)) {
            return false;
        }
        released.push_back(std::move(known.asset));
        return true;
    });
    while (!released.empty()) {
        released.pop_back();
    }
}

void AssetBundle::CollectIdle(List<Idle>& idle) {
    for (const auto& [key, known] : decoded) {
        if (IsIdle(key, known)) {
            const std::size_t bytes = Expiries().Get(key.second).bytes(*known.asset);
            idle.push_back({this, key.first, key.second, known.lastLoad, bytes});
        }
    }
}

void AssetBundle::Release(const Idle& idle) {
    const auto found = decoded.find({idle.file, idle.kind});
    if (found == decoded.end()) {
        return;
    }
    const Ref<Asset> released = std::move(found->second.asset);
    decoded.erase(found);
}

void AssetBundle::ReleaseLastingKinds() {
    List<Ref<Asset>> released;
    std::erase_if(decoded, [&](auto& entry) {
        if (Expiries().Get(entry.first.second).inUse) {
            return false;
        }
        released.push_back(std::move(entry.second.asset));
        return true;
    });
}

bool Assets::SetInUseTest(const AssetKind& kind, InUseTest inUse, Weight bytes) {
    return Expiries().TryAdd(&kind, {inUse, bytes});
}

bool Assets::SetReadsItsFile(const AssetKind& kind) {
    return KindsThatReadTheirFiles().insert(&kind).second;
}

namespace {

// Least recently loaded first, until what nothing uses fits the budget.
void KeepIdleWithinBudget(const List<std::shared_ptr<Tracked>>& bundles) {
    // Kept between rounds, so that a round at rest allocates nothing.
    static List<AssetBundle::Idle> idle;
    for (const std::shared_ptr<Tracked>& bundle : bundles) {
        static_cast<AssetBundle&>(*bundle).CollectIdle(idle);
    }
    std::size_t bytes = 0;
    for (const AssetBundle::Idle& asset : idle) {
        bytes += asset.bytes;
    }
    if (bytes > Assets::kIdleBudgetBytes) {
        idle.Sort(
            [](const AssetBundle::Idle& a, const AssetBundle::Idle& b) { return a.lastLoad < b.lastLoad; });
        for (const AssetBundle::Idle& asset : idle) {
            if (bytes <= Assets::kIdleBudgetBytes) {
                break;
            }
            asset.bundle->Release(asset);
            bytes -= asset.bytes;
        }
    }
    idle.clear();
}

// Kept between rounds, so that a round at rest allocates nothing.
List<std::shared_ptr<Tracked>>& PinLiveBundles() {
    static List<std::shared_ptr<Tracked>> bundles;
    const std::scoped_lock lock(LiveBundles().mutex);
    for (AssetBundle* bundle : LiveBundles().bundles) {
        // Empty for one that is being dropped, or that no `Ref` owns.
        if (std::shared_ptr<Tracked> pinned = bundle->weak_from_this().lock()) {
            bundles.push_back(std::move(pinned));
        }
    }
    return bundles;
}

void ReleaseUnusedSince(const List<std::shared_ptr<Tracked>>& bundles, double unusedSince) {
    for (const std::shared_ptr<Tracked>& bundle : bundles) {
        static_cast<AssetBundle&>(*bundle).ReleaseUnused(unusedSince);
    }
}

}  // namespace

void Assets::ReleaseUnused() {
    static double lastRelease = 0;
    const double now = Time::UnscaledNow();
    // A test's clock may start again.
    if (now >= lastRelease && now - lastRelease < kReleaseInterval) {
        return;
    }
    lastRelease = now;
    List<std::shared_ptr<Tracked>>& bundles = PinLiveBundles();
    ReleaseUnusedSince(bundles, now - kUnusedLifetime);
    KeepIdleWithinBudget(bundles);
    bundles.clear();
}

void Assets::ReleaseAllUnused() {
    List<std::shared_ptr<Tracked>>& bundles = PinLiveBundles();
    ReleaseUnusedSince(bundles, std::numeric_limits<double>::infinity());
    bundles.clear();
}

void Assets::SetResolver(Resolver resolver) {
    TheResolver() = std::move(resolver);
}

Assets::Resolver Assets::FolderResolver(std::string folder) {
    return [folder, opened = OrderedMap<std::string, Ref<AssetBundle>>()](const std::string& name) mutable {
        if (!opened.Get(name)) {
            opened.Set(name, AssetBundle::Open(name, Format("{0}/{1}.bundle", folder, name)));
        }
        return opened.Get(name);
    };
}

Ref<AssetBundle> Assets::OpenBundle(std::string_view bundleName) {
    return TheResolver() ? TheResolver()(ToLower(bundleName)) : nullptr;
}

Ref<Asset> Assets::Load(std::string_view address, std::string_view fromBundle, const AssetKind& kind) {
    const std::size_t colon = address.find(':');
    const std::size_t nameStart = (colon != address.npos ? colon : address.rfind('/')) + 1;
    const std::string_view bundleName = nameStart == 0 ? fromBundle : address.substr(0, colon);

    AssetBundle* bundle =
        Decoding().Find([&](AssetBundle* one) { return EqualsIgnoreCase(one->Name(), bundleName); });
    const Ref<AssetBundle> opened = bundle ? nullptr : OpenBundle(bundleName);
    bundle = bundle ? bundle : opened.Get();
    const Ref<Asset> asset = bundle ? bundle->LoadOrThrow(address.substr(nameStart), kind) : nullptr;
    if (!asset) {
        throw Error(Format("The asset \"{0}\" is missing", address));
    }
    return asset;
}

}  // namespace wm
