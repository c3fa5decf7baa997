#include "engine/io/asset.h"

namespace wm {

Ref<TextAsset> TextAsset::Decode(const AssetFile& file) {
    const auto asset = MakeRef<TextAsset>();
    asset->text = file.bytes;
    return asset;
}

}  // namespace wm
