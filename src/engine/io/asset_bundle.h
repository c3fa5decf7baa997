#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/list.h"
#include "engine/io/asset.h"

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

    /// The bundle file at `path`, kept on disk: opening reads its list of files only, and a file's bytes are
    /// read and checked when its asset is decoded, and let go after. Empty when there is no such file; throws
    /// when the list is damaged. A damaged file fails its own load.
    static Ref<AssetBundle> Open(std::string name, const std::string& path);

    const std::string& Name() const { return name; }

    /// The bytes of a bundle that was opened from its file stay empty here; `Read` gives them.
    const std::vector<AssetFile>& AllFiles() const { return files; }

    /// One of this bundle's files. Throws when it is damaged, and when the bundle's file has changed since it
    /// was opened, unless the file is the same as at its first read.
    std::string Read(const AssetFile& file) const;

    /// For a decoder of a kind that reads its own file: the first `length` bytes (fewer for a shorter file)
    /// of the file being decoded now, unchecked. Empty for a file that is not read from disk, whose bytes the
    /// decoder has.
    static std::string ReadStart(const AssetFile& file, std::size_t length);

    /// For an asset that lets go of its file's bytes once it has used them: reads the file being decoded now
    /// again later, from its bundle's file, whether or not the bundle is still open. Empty for a file that is
    /// not read from disk, whose bytes the asset keeps. The reading throws when the bundle's file has changed
    /// the file since the bundle was opened.
    static std::function<std::string()> ReadingAgain(const AssetFile& file);

    /// For a decoder of a kind that reads its own file and keeps its bytes for good (a face, say): the file
    /// being decoded now, mapped from its bundle's file rather than copied into memory, once it is checked as
    /// a read checks it. Read instead where the bundle's file no longer holds it where it was or has been
    /// written since the bundle was opened; the file's own bytes for a bundle held in memory. Throws as
    /// `Read` does.
    static std::shared_ptr<const std::string_view> KeepBytes(const AssetFile& file);
    /// For a keeper that has read all of its bytes once: the pages of mapped bytes leave the process, and
    /// come back from the file as they are read again. Bytes held in memory stay as they are.
    static void LetGoOfPagesRead(const std::shared_ptr<const std::string_view>& bytes);

    /// For loads that follow soon: starts preparing on workers, as `AssetAhead` does, each file of the bundle
    /// that has a preparer and no asset yet, the worker reading it. What is prepared is dropped with the hold
    /// unless a load took it.
    std::shared_ptr<const void> PrepareAhead();

    /// The same names with the same contents. Two bundles opened from one file that was not written between
    /// their openings are taken as the same without reading them, as a bundle takes its own file.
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

    /// For a caller that uses the asset once: one decoded already is shared, and another is decoded for the
    /// caller alone and not kept. Errors as `Load`.
    Ref<Asset> LoadForOneUse(std::string_view assetName, const AssetKind& kind);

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

    /// For a bundle that is closed but kept for its decoded assets: drops those of the kinds that do not
    /// expire, which would otherwise stay for good.
    void ReleaseLastingKinds();

    /// Read from a file that has not been written since it was opened.
    bool IsUnchangedOnDisk() const;

    /// Whether it still shares a decoded asset.
    bool HoldsDecoded() const { return !decoded.empty(); }

private:
    struct Decoded {
        Ref<Asset> asset;
        double lastLoad = 0;
    };

    using Key = std::pair<const AssetFile*, const AssetKind*>;

    static bool IsIdle(const Key& key, const Decoded& known);

    AssetFile* FindFile(std::string_view assetName, const AssetKind& kind);

    /// The checksum of a file's bytes as they were first read whole, which later reads match once the
    /// bundle's file has changed. Shared with the readings again that run on workers.
    struct FirstRead {
        std::mutex mutex;
        std::optional<std::uint32_t> checksum;
    };

    /// Where a file of a bundle that is read from disk lies, as its list said at opening.
    struct Entry {
        std::string pathname;
        /// The end of the entry before, from where the reader finds this one's header.
        std::uint64_t from = 0;
        std::uint64_t dataStart = 0;
        std::size_t size = 0;
        std::shared_ptr<FirstRead> firstRead = std::make_shared<FirstRead>();
    };

    /// Empty when the bundle's file no longer holds the entry where it was.
    static std::optional<std::string> ReadInPlace(const std::string& path, const Entry& entry,
                                                  std::optional<std::size_t> length = std::nullopt);
    /// Empty, as `ReadInPlace`, when the entry is not where it was.
    static std::shared_ptr<const std::string_view> MapInPlace(const std::string& path, const Entry& entry);
    static std::string ReadFromDisk(const std::string& filePath, const std::string& path, const Entry& entry,
                                    std::filesystem::file_time_type writeTime);
    static const AssetBundle* OnDiskDecoding(const AssetFile& file);
    Ref<Asset> DecodeOnce(AssetFile& file, const AssetKind& kind);
    Ref<Asset> DecodeWithBytes(AssetFile& file, const AssetKind& kind);
    std::optional<std::uint32_t> Checksum(const AssetFile& file) const;
    bool IsOnDisk() const { return !path.empty(); }

    std::string name;
    std::vector<AssetFile> files;
    /// Empty, with `entries`, for a bundle held in memory.
    std::string path;
    std::vector<Entry> entries;
    /// Of the file as it was opened; another one is checked entry by entry.
    std::filesystem::file_time_type writeTime;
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
/// back: about a dozen layouts with the cells they share and a team's models. A long game shows many more,
/// so what stays must not depend on how many the last minutes showed. Much less, and a run of new windows
/// decodes again the cells and models that the windows before them loaded.
inline constexpr std::size_t kIdleBudgetBytes = std::size_t{16} << 20;

/// Makes a kind read its own file: a bundle on disk hands its decoder no bytes, and the decoder reads what it
/// needs through `AssetBundle::ReadStart` and `AssetBundle::ReadingAgain` (a picture, say, reads its size at
/// once and the rest on the worker that unpacks it).
bool SetReadsItsFile(const AssetKind& kind);

/// Once a frame: now and then, releases what has expired in every open bundle.
void ReleaseUnused();

/// At once, whenever they were last loaded: what a scene change leaves behind.
void ReleaseAllUnused();

/// Throws when the asset is missing or malformed.
Ref<Asset> Load(std::string_view address, std::string_view fromBundle, const AssetKind& kind);

template <class T>
Ref<T> Load(std::string_view address, std::string_view fromBundle = {}) {
    return Load(address, fromBundle, kAssetKind<T>).template As<T>();
}

}  // namespace Assets

}  // namespace wm
