#include "engine/io/asset.h"

namespace wm {

// A lent file is never a const object: it is a bundle's own, or a temporary made for the decode. Not one
// conditional expression, whose result would be const and so copied.
std::string AssetFile::KeptBytes() const {
    if (isLent) {
        return std::move(const_cast<std::string&>(bytes));
    }
    return bytes;
}

Ref<TextAsset> TextAsset::Decode(const AssetFile& file) {
    const auto asset = MakeRef<TextAsset>();
    asset->text = file.KeptBytes();
    return asset;
}

}  // namespace wm
