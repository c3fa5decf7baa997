#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/base/ref.h"

namespace wm {

class AssetBundle;

/// Model bundles that were unloaded while their decoded models lived on. A window unloads its model's bundle
/// as soon as it has made the model, and makes it again at each opening: opened again unchanged, the bundle
/// gives the same models, which the idle models' rules keep or let go, rather than parsing them anew.
class KeptModelBundles {
public:
    static bool IsModelBundle(const std::string& name);

    /// Keeps its decoded models only, and only while it has some.
    void Keep(const std::string& name, Ref<AssetBundle> bundle);

    /// The kept bundle of that name while its file is as it was opened, without opening it again; else what
    /// `open` gives, or the kept bundle where that has the same files.
    Ref<AssetBundle> Reopen(const std::string& name, const std::function<Ref<AssetBundle>()>& open);

private:
    std::unordered_map<std::string, Ref<AssetBundle>> bundles;
};

}  // namespace wm
