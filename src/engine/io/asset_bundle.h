#pragma once

#include <map>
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

    /// The same files always give the same bytes.
    static std::string Encode(const Files& files);

    /// Throws on a damaged bundle.
    static Ref<AssetBundle> Decode(std::string name, std::string_view bytes);

    const std::string& Name() const { return name; }
    const std::vector<AssetFile>& AllFiles() const { return files; }

    /// Decodes an asset once and then shares it. Empty when there is no such file; empty, with an error in
    /// the log that names the file, when it is malformed.
    template <class T>
    Ref<T> Load(std::string_view assetName) {
        return Load(assetName, kAssetKind<T>).template As<T>();
    }

    Ref<Asset> Load(std::string_view assetName, const AssetKind& kind);

    /// The same, but a malformed file throws.
    Ref<Asset> LoadOrThrow(std::string_view assetName, const AssetKind& kind);

private:
    Ref<Asset> DecodeOnce(const AssetFile& file, const AssetKind& kind);

    std::string name;
    std::vector<AssetFile> files;
    std::map<std::pair<const AssetFile*, const AssetKind*>, Ref<Asset>> decoded;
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

/// Throws when the asset is missing or malformed.
Ref<Asset> Load(std::string_view address, std::string_view fromBundle, const AssetKind& kind);

template <class T>
Ref<T> Load(std::string_view address, std::string_view fromBundle = {}) {
    return Load(address, fromBundle, kAssetKind<T>).template As<T>();
}

}  // namespace Assets

}  // namespace wm
