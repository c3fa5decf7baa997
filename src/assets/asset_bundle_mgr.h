#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/io/asset.h"

namespace wm {

class ABCacheMgr;

/// The bundle cache of the running edition, as the game and the engine see it.
class AssetBundleMgr : public Singleton<AssetBundleMgr> {
public:
    /// From now on the engine gets its bundles from the cache, installed on demand, and finds a scene in
    /// "scene/main/<name>", in "scene/battle/<name>" or as the built-in resource "Scene/<name>". Called
    /// before the first scene is loaded.
    void ServeEngine();

    /// For development: bundles come straight from the packer's `bundles` folder, and nothing is installed.
    void TakeBundlesAsPresent(const std::string& folder);
    bool AreBundlesTakenAsPresent() const { return areBundlesTakenAsPresent; }

    ABCacheMgr& GetABCacheMgr() const;

    /// Empty when the bundle is missing; empty, with an error in the log, when the asset is.
    template <class T>
    Ref<T> LoadAsset(std::string_view abName, std::string_view resName) const {
        return LoadAsset(abName, resName, kAssetKind<T>).template As<T>();
    }

    Ref<Asset> LoadAsset(std::string_view abName, std::string_view resName, const AssetKind& kind) const;

    /// The same for a caller that uses the asset once: see `AssetBundle::LoadForOneUse`.
    Ref<Asset> LoadAssetForOneUse(std::string_view abName, std::string_view resName,
                                  const AssetKind& kind) const;

    void Unload(std::string_view abName, bool unloadAllLoadedObjects = false) const;

    Event<> OnLoadAssetBundleFinishedAction;

private:
    bool areBundlesTakenAsPresent = false;
};

}  // namespace wm
