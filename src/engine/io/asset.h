#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace wm {

/// One file of a bundle, as a decoder sees it.
struct AssetFile {
    /// "bundle:name.extension", for error texts.
    std::string Path() const { return bundle + ":" + name + "." + extension; }

    /// For a decoder that keeps the bytes: a lent file's are taken, another's copied.
    std::string KeptBytes() const;

    std::string bundle;
    std::string name;
    std::string extension;
    std::string bytes;
    /// Set when the file lets go of `bytes` after the decode, so a decoder that keeps them may take them.
    bool isLent = false;
};

/// Bytes shared by what keeps them, held in memory; a mapped file is kept the same way.
std::shared_ptr<const std::string_view> HoldBytes(std::string bytes);

/// Something loaded from a bundle. A kind of asset `T` derives from this and declares
///
///     static constexpr std::string_view kExtensions = "png jpg";  // empty: any file
///     static Ref<T> Decode(const AssetFile& file);                // throws on bad input
class Asset : public Tracked {
public:
    std::string name;
};

/// Any file, as it stands.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kExtensions = "";
    static Ref<TextAsset> Decode(const AssetFile& file);

    std::string text;
};

/// Describes a kind of asset to code that is no template.
struct AssetKind {
    std::string_view extensions;
    Ref<Asset> (*decode)(const AssetFile& file);
};

template <class T>
inline constexpr AssetKind kAssetKind{T::kExtensions,
                                      [](const AssetFile& file) -> Ref<Asset> { return T::Decode(file); }};

}  // namespace wm
