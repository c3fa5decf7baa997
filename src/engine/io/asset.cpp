#include "engine/io/asset.h"

namespace wm {

std::shared_ptr<const std::string_view> HoldBytes(std::string bytes) {
    struct Holding {
        std::string bytes;
        std::string_view view;
    };
    const auto holding = std::make_shared<Holding>();
    holding->bytes = std::move(bytes);
    holding->view = holding->bytes;
    return {holding, &holding->view};
}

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
