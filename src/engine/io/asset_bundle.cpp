#include "engine/io/asset_bundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "engine/io/asset_ahead.h"

namespace wm {
namespace {

constexpr int kFilePermissions = 0644;
constexpr std::size_t kReadBlock = 256 * 1024;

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

Assets::Resolver& TheResolver() {
    static auto& resolver = *new Assets::Resolver;
    return resolver;
}

// The bundles whose assets are being decoded, which need not be known to the resolver.
List<AssetBundle*>& Decoding() {
    thread_local List<AssetBundle*> bundles;
    return bundles;
}

// Straight from the file: the largest bundles hold fonts that are seldom all needed, and are not held twice.
Ref<AssetBundle> ReadBundleFile(const std::string& name, const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (missing) {
        return nullptr;
    }
    const Reader reader = NewReader();
    Check(archive_read_open_filename(reader.get(), path.c_str(), kReadBlock) == ARCHIVE_OK, reader.get());
    return MakeRef<AssetBundle>(name, ReadEntries(reader.get(), size));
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
    for (const AssetFile& file : files) {
        if (IsNamed(file, assetName) && (extensions.empty() || extensions.Contains(file.extension))) {
            return DecodeOnce(file, kind);
        }
    }
    return nullptr;
}

Ref<Asset> AssetBundle::DecodeOnce(const AssetFile& file, const AssetKind& kind) {
    // The entry stays empty while its asset is decoded, which ends a circle of references.
    const auto [entry, isNew] = decoded.try_emplace({&file, &kind});
    if (!isNew) {
        return entry->second;
    }
    const auto pinned = weak_from_this().lock();
    if (AssetAhead::MustWait(pinned, file)) {
        decoded.erase(entry);
        throw AssetAhead::NotReady();
    }
    Decoding().push_back(this);
    try {
        entry->second = kind.decode(file);
        entry->second->name = file.name;
    } catch (const AssetAhead::NotReady&) {
        Decoding().pop_back();
        decoded.erase(entry);
        throw;
    } catch (const std::exception& error) {
        Decoding().pop_back();
        decoded.erase(entry);
        throw Error(Format("{0}: {1}", file.Path(), error.what()));
    }
    Decoding().pop_back();
    return entry->second;
}

void Assets::SetResolver(Resolver resolver) {
    TheResolver() = std::move(resolver);
}

Assets::Resolver Assets::FolderResolver(std::string folder) {
    return [folder, opened = OrderedMap<std::string, Ref<AssetBundle>>()](const std::string& name) mutable {
        if (!opened.Get(name)) {
            opened.Set(name, ReadBundleFile(name, Format("{0}/{1}.bundle", folder, name)));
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
