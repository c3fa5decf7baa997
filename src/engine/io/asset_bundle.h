#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/io/asset.h"
#include "engine/io/mapped_file.h"

namespace wm {

/// A set of named files, stored as an uncompressed zip. An asset's name is its file's name without the
/// extension, in any case. Assets stay valid when their bundle is dropped.
class AssetBundle : public Tracked {
public:
    /// File names with their contents.
    using Files = std::vector<std::pair<std::string, std::string>>;

    AssetBundle(std::string name, Files files);
    ~AssetBundle() override;
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    /// The same files always give the same bytes.
    static std::string Encode(const Files& files);

    /// Throws on a damaged bundle.
    static Ref<AssetBundle> Decode(std::string name, std::string_view bytes);

    /// The bundle file at `path`, checked whole but kept on disk: a file's bytes are read when its asset is
    /// decoded, and let go after. Empty when there is no such file; throws on a damaged one. The file that
    /// the check read stays mapped until the frame ends, for an asset decoded right after the opening.
    static Ref<AssetBundle> Open(std::string name, const std::string& path);

    /// At the end of every frame: lets go of the files that bundles opened in it still map.
    static void LetGoOfOpeningBytes();

    const std::string& Name() const { return name; }

    /// The bytes of a bundle that was opened from its file stay empty here; `Read` gives them.
    const std::vector<AssetFile>& AllFiles() const { return files; }

    /// One of this bundle's files. Throws when the bundle's file has changed it since it was opened. In the
    /// frame that opened the bundle, the first read of a file takes the bytes that the opening checked.
    std::string Read(const AssetFile& file) const;

    /// For an asset that lets go of its file's bytes once it has used them: reads the file being decoded now
    /// again later, from its bundle's file, whether or not the bundle is still open. Empty for a file that is
    /// not read from disk, whose bytes the asset keeps. The reading throws when the bundle's file has changed
    /// the file since the bundle was opened.
    static std::function<std::string()> ReadingAgain(const AssetFile& file);

    /// The same names with the same contents.
    bool HasSameFiles(const AssetBundle& other) const;

    /// Decodes an asset once and then shares it. Empty when there is no such file; empty, with an error in
    /// the log that names the file, when it is malformed.
    template <class T>
    Ref<T> Load(std::string_view assetName) {
        return Load(assetName, kAssetKind<T>).template As<T>();
    }

    Ref<Asset> Load(std::string_view assetName, const AssetKind& kind);

    /// The same, but a malformed file throws.
    Ref<Asset> LoadOrThrow(std::string_view assetName, const AssetKind& kind);

    /// Drops the decoded assets of the kinds that expire which nothing else holds or uses and which have not
    /// been loaded since `unusedSince`. A later load decodes them anew.
    void ReleaseUnused(double unusedSince);

    /// A decoded asset of a kind that expires which nothing else holds or uses.
    struct Idle {
        AssetBundle* bundle = nullptr;
        const AssetFile* file = nullptr;
        const AssetKind* kind = nullptr;
        double lastLoad = 0;
        std::size_t bytes = 0;
    };

    /// Adds this bundle's idle assets to `idle`.
    void CollectIdle(List<Idle>& idle);

    /// Drops one that `CollectIdle` gave; a later load decodes it anew.
    void Release(const Idle& idle);

private:
    struct Decoded {
        Ref<Asset> asset;
        double lastLoad = 0;
    };

    using Key = std::pair<const AssetFile*, const AssetKind*>;

    static bool IsIdle(const Key& key, const Decoded& known);

    /// Where a file of a bundle that is read from disk lies.
    struct Entry {
        std::string pathname;
        std::uint32_t checksum = 0;
    };

    static std::string ReadFromDisk(const std::string& filePath, const std::string& path, const Entry& entry,
                                    std::filesystem::file_time_type writeTime);
    Ref<Asset> DecodeOnce(AssetFile& file, const AssetKind& kind);
    Ref<Asset> DecodeWithBytes(AssetFile& file, const AssetKind& kind);
    std::uint32_t Checksum(const AssetFile& file) const;
    /// The file as the opening checked it, and where each of its files lies in it, until that is read.
    struct Opening {
        MappedFile file;
        std::vector<std::optional<std::string_view>> files;
    };

    std::optional<std::string> TakeOpeningBytes(const AssetFile& file) const;
    bool IsOnDisk() const { return !path.empty(); }

    std::string name;
    std::vector<AssetFile> files;
    /// Empty, with `entries`, for a bundle held in memory.
    std::string path;
    std::vector<Entry> entries;
    /// Of the file as it was opened; another one is checked entry by entry.
    std::filesystem::file_time_type writeTime;
    /// Until the frame ends; guarded by the list of bundles that keep theirs.
    mutable std::shared_ptr<Opening> opening;
    std::map<Key, Decoded> decoded;
};

/// Follows the references between assets. An address is "bundle:asset"; "folder/name" alone means the asset
/// `name` of that bundle, and a bare "asset" one in the bundle that refers to it.
namespace Assets {

using Resolver = Callback<Ref<AssetBundle>(const std::string& bundleName)>;

/// Sets who opens bundles by their lower-case names; it answers empty for an unknown one.
void SetResolver(Resolver resolver);

/// A resolver over "<folder>/<name>.bundle" that keeps what it has opened.
Resolver FolderResolver(std::string folder);

Ref<AssetBundle> OpenBundle(std::string_view bundleName);

/// Tells whether an asset that only its bundle holds is in use all the same (a model by its copies, say).
using InUseTest = bool (*)(const Asset& asset);

/// What an asset holds in memory, for the budget.
using Weight = std::size_t (*)(const Asset& asset);

/// Makes a kind expire: its assets are released once nothing has held, used or loaded them for
/// `kUnusedLifetime`, so that a long game does not keep every model it ever showed, and sooner, least
/// recently loaded first, while those that nothing uses weigh more than `kIdleBudgetBytes` together. Other
/// kinds stay while their bundle is open.
bool SetInUseTest(const AssetKind& kind, InUseTest inUse, Weight bytes);

inline constexpr double kUnusedLifetime = 120;

/// Room for the layouts and models that the last windows and scenes showed, which are the likeliest to come
/// back: about four layouts and a team's models. A long game shows many more, so what stays must not depend
/// on how many the last minutes showed.
inline constexpr std::size_t kIdleBudgetBytes = std::size_t{6} << 20;

/// Once a frame: now and then, releases what has expired in every open bundle.
void ReleaseUnused();

/// Throws when the asset is missing or malformed.
Ref<Asset> Load(std::string_view address, std::string_view fromBundle, const AssetKind& kind);

template <class T>
Ref<T> Load(std::string_view address, std::string_view fromBundle = {}) {
    return Load(address, fromBundle, kAssetKind<T>).template As<T>();
}

}  // namespace Assets

}  // namespace wm
