#include "engine/io/asset_bundle.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/io/asset_ahead.h"
#include "engine/io/mapped_file.h"

namespace wm {
namespace {

constexpr int kFilePermissions = 0644;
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

using BlockVisitor = std::function<void(std::string_view block)>;

// Entries are stored, not compressed, so together they are never larger than the bundle. Read block by block,
// as the reader hands them, to the end of the entry, where the reader checks the CRC.
void ReadBlocks(archive* zip, archive_entry* entry, std::size_t& bytesLeft, const BlockVisitor& visit) {
    const auto size = static_cast<std::size_t>(archive_entry_size(entry));
    Check(size <= bytesLeft, zip);
    bytesLeft -= size;
    std::size_t read = 0;
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    int status = ARCHIVE_OK;
    while ((status = archive_read_data_block(zip, &block, &length, &offset)) == ARCHIVE_OK) {
        Check(std::cmp_equal(offset, read) && length <= size - read, zip);
        read += length;
        // The reader ends an entry with an empty block that may have no address.
        if (length > 0) {
            visit({static_cast<const char*>(block), length});
        }
    }
    Check(status == ARCHIVE_EOF && read == size, zip);
}

std::string ReadEntry(archive* zip, archive_entry* entry, std::size_t& bytesLeft) {
    std::string bytes;
    ReadBlocks(zip, entry, bytesLeft, [&](std::string_view block) { bytes.append(block); });
    return bytes;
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

Reader OpenMemory(std::string_view bytes) {
    Reader reader = NewReader();
    Check(archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) == ARCHIVE_OK, reader.get());
    return reader;
}

// Found by its name, since the reader tells no entry's place in the file; a bundle holds few.
std::string ReadOneEntry(std::string_view bundle, const std::string& pathname) {
    const Reader reader = OpenMemory(bundle);
    std::size_t bytesLeft = bundle.size();
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        Check(status == ARCHIVE_OK && archive_entry_pathname(entry), reader.get());
        if (pathname == archive_entry_pathname(entry)) {
            return ReadEntry(reader.get(), entry, bytesLeft);
        }
    }
    throw Error("The bundle's file has lost it");
}

std::filesystem::file_time_type WriteTime(const std::string& path) {
    std::error_code missing;
    return std::filesystem::last_write_time(path, missing);
}

std::uint32_t ChecksumOf(std::string_view bytes, std::uint32_t before = 0) {
    return static_cast<std::uint32_t>(
        crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// A reader over memory hands out blocks in place; an entry is there in one piece unless a block was copied,
// and is read from the file again then.
std::optional<std::string_view> Joined(std::optional<std::string_view> entry, std::string_view block) {
    if (!entry || (!entry->empty() && entry->data() + entry->size() != block.data())) {
        return std::nullopt;
    }
    return entry->empty() ? block : std::string_view(entry->data(), entry->size() + block.size());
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

// Bundles may be made and dropped on workers; their assets are released on the main thread.
struct Living {
    std::mutex mutex;
    std::set<AssetBundle*> bundles;
};

Living& LiveBundles() {
    static auto& live = *new Living;
    return live;
}

// The bundles opened this frame that still keep bytes from their opening.
struct Keeping {
    std::mutex mutex;
    std::set<const AssetBundle*> bundles;
};

Keeping& KeepingBundles() {
    static auto& keeping = *new Keeping;
    return keeping;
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
    const Reader reader = OpenMemory(bytes);
    return MakeRef<AssetBundle>(std::move(name), ReadEntries(reader.get(), bytes.size()));
}

// The largest bundles hold fonts and scenes of which little is decoded at a time, and what is decoded keeps
// what it needs of its file. Mapped, so that the check reads the file without copying it.
Ref<AssetBundle> AssetBundle::Open(std::string name, const std::string& path) {
    // Before reading, so that a file replaced meanwhile counts as another.
    const std::filesystem::file_time_type writeTime = WriteTime(path);
    std::optional<MappedFile> mapped = MappedFile::Open(path);
    if (!mapped) {
        return nullptr;
    }
    auto opening = std::make_shared<Opening>(*std::move(mapped));
    const Reader reader = OpenMemory(opening->file.Bytes());
    Files names;
    std::vector<Entry> entries;
    std::size_t bytesLeft = opening->file.Bytes().size();
    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        Check(status == ARCHIVE_OK && archive_entry_pathname(entry), reader.get());
        std::uint32_t checksum = 0;
        std::optional<std::string_view> inPlace = std::string_view();
        ReadBlocks(reader.get(), entry, bytesLeft, [&](std::string_view block) {
            checksum = ChecksumOf(block, checksum);
            inPlace = Joined(inPlace, block);
        });
        names.emplace_back(archive_entry_pathname(entry), std::string());
        entries.push_back({archive_entry_pathname(entry), checksum});
        opening->files.push_back(inPlace);
    }
    const auto bundle = MakeRef<AssetBundle>(std::move(name), std::move(names));
    bundle->path = path;
    bundle->entries = std::move(entries);
    bundle->writeTime = writeTime;
    const std::scoped_lock lock(KeepingBundles().mutex);
    bundle->opening = std::move(opening);
    KeepingBundles().bundles.insert(bundle.Get());
    return bundle;
}

void AssetBundle::LetGoOfOpeningBytes() {
    const std::scoped_lock lock(KeepingBundles().mutex);
    for (const AssetBundle* bundle : KeepingBundles().bundles) {
        bundle->opening.reset();
    }
    KeepingBundles().bundles.clear();
}

// Checked at the opening and taken once, so that a file decoded right after it is neither read nor checked
// again.
std::optional<std::string> AssetBundle::TakeOpeningBytes(const AssetFile& file) const {
    std::shared_ptr<const Opening> mapped;
    std::optional<std::string_view> inPlace;
    {
        const std::scoped_lock lock(KeepingBundles().mutex);
        const auto index = static_cast<std::size_t>(&file - files.data());
        if (!opening || index >= opening->files.size()) {
            return std::nullopt;
        }
        mapped = opening;
        inPlace = std::exchange(opening->files[index], std::nullopt);
    }
    // Copied while the file stays mapped.
    return inPlace ? std::optional<std::string>(*inPlace) : std::nullopt;
}

std::string AssetBundle::Read(const AssetFile& file) const {
    if (!IsOnDisk()) {
        return file.bytes;
    }
    if (std::optional<std::string> opening = TakeOpeningBytes(file)) {
        return *std::move(opening);
    }
    return ReadFromDisk(file.Path(), path, entries.at(&file - files.data()), writeTime);
}

std::string AssetBundle::ReadFromDisk(const std::string& filePath, const std::string& path,
                                      const Entry& entry, std::filesystem::file_time_type writeTime) {
    std::string bytes;
    try {
        const std::optional<MappedFile> mapped = MappedFile::Open(path);
        if (!mapped) {
            throw Error("The bundle's file is gone");
        }
        bytes = ReadOneEntry(mapped->Bytes(), entry.pathname);
    } catch (const std::exception& error) {
        throw Error(Format("{0}: {1}", filePath, error.what()));
    }
    // The reader has checked the entry against the file's own checksum.
    if (WriteTime(path) != writeTime && ChecksumOf(bytes) != entry.checksum) {
        throw Error(Format("{0}: the bundle's file has changed since it was opened", filePath));
    }
    return bytes;
}

std::function<std::string()> AssetBundle::ReadingAgain(const AssetFile& file) {
    const AssetBundle* bundle = Decoding().Find([&](const AssetBundle* one) {
        return one->IsOnDisk() && &file >= one->files.data() && &file < one->files.data() + one->files.size();
    });
    if (!bundle) {
        return {};
    }
    const AssetBundle& owner = *bundle;
    return [filePath = file.Path(), path = owner.path, entry = owner.entries.at(&file - owner.files.data()),
            writeTime = owner.writeTime] { return ReadFromDisk(filePath, path, entry, writeTime); };
}

std::uint32_t AssetBundle::Checksum(const AssetFile& file) const {
    return IsOnDisk() ? entries.at(&file - files.data()).checksum : ChecksumOf(file.bytes);
}

bool AssetBundle::HasSameFiles(const AssetBundle& other) const {
    return std::ranges::equal(files, other.files, [&](const AssetFile& mine, const AssetFile& theirs) {
        return mine.Path() == theirs.Path() && Checksum(mine) == other.Checksum(theirs);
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
    {
        const std::scoped_lock lock(KeepingBundles().mutex);
        KeepingBundles().bundles.erase(this);
    }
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
    const List<std::string> extensions = SplitNonEmpty(kind.extensions);
    for (AssetFile& file : files) {
        if (IsNamed(file, assetName) && (extensions.empty() || extensions.Contains(file.extension))) {
            return DecodeOnce(file, kind);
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
// has a copy of its own.
Ref<Asset> AssetBundle::DecodeWithBytes(AssetFile& file, const AssetKind& kind) {
    if (IsOnDisk()) {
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

bool Assets::SetInUseTest(const AssetKind& kind, InUseTest inUse, Weight bytes) {
    return Expiries().TryAdd(&kind, {inUse, bytes});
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

}  // namespace

void Assets::ReleaseUnused() {
    static double lastRelease = 0;
    const double now = Time::UnscaledNow();
    // A test's clock may start again.
    if (now >= lastRelease && now - lastRelease < kReleaseInterval) {
        return;
    }
    lastRelease = now;
    // Kept between rounds, so that a round at rest allocates nothing.
    static List<std::shared_ptr<Tracked>> bundles;
    {
        const std::scoped_lock lock(LiveBundles().mutex);
        for (AssetBundle* bundle : LiveBundles().bundles) {
            // Empty for one that is being dropped, or that no `Ref` owns.
            if (std::shared_ptr<Tracked> pinned = bundle->weak_from_this().lock()) {
                bundles.push_back(std::move(pinned));
            }
        }
    }
    for (const std::shared_ptr<Tracked>& bundle : bundles) {
        static_cast<AssetBundle&>(*bundle).ReleaseUnused(now - kUnusedLifetime);
    }
    KeepIdleWithinBudget(bundles);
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
