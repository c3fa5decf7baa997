#pragma once

#include "engine/io/asset_bundle.h"

namespace wm {

/// The asset at `T::kDefaultAddress`, loaded when first needed. A failure is logged once.
template <class T>
class DefaultAsset {
public:
    const Ref<T>& Get() {
        if (!std::exchange(settled, true)) {
            Guard("The GUI's default", [this] { asset = Assets::Load<T>(T::kDefaultAddress); });
        }
        return asset;
    }

    /// An empty one has the address tried again.
    void Set(Ref<T> value) {
        asset = std::move(value);
        settled = static_cast<bool>(asset);
    }

private:
    Ref<T> asset;
    bool settled = false;
};

}  // namespace wm
