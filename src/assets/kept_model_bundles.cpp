#include "assets/kept_model_bundles.h"

#include "engine/io/asset_bundle.h"

namespace wm {

bool KeptModelBundles::IsModelBundle(const std::string& name) {
    return name.starts_with("model/");
}

void KeptModelBundles::Keep(const std::string& name, Ref<AssetBundle> bundle) {
    std::erase_if(bundles, [](const auto& kept) { return !kept.second->HoldsDecoded(); });
    bundle->ReleaseLastingKinds();
    if (bundle->HoldsDecoded()) {
        bundles.insert_or_assign(name, std::move(bundle));
    }
}

Ref<AssetBundle> KeptModelBundles::Reopen(const std::string& name,
                                          const std::function<Ref<AssetBundle>()>& open) {
    const auto kept = bundles.extract(name);
    // Opening walks the whole archive, which a window that makes its model at each opening pays each time.
    if (kept && kept.mapped()->IsUnchangedOnDisk()) {
        return kept.mapped();
    }
    const Ref<AssetBundle> opened = open();
    return kept && opened && kept.mapped()->HasSameFiles(*opened) ? kept.mapped() : opened;
}

}  // namespace wm
