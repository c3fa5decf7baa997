#include "assets/asset_bundle_mgr.h"

#include <unordered_map>

#include "assets/game_ab_mgr.h"
#include "assets/kept_model_bundles.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"

namespace wm {
namespace {

constexpr std::string_view kSharedPrefix = "dependent/";

/// Bundles taken as present stay open until they are unloaded, as installed ones do; a long game would
/// otherwise hold every scene, layout and model that it ever opened.
struct PresentBundles {
    std::string folder;
    std::unordered_map<std::string, Ref<AssetBundle>> open;
    KeptModelBundles unloadedModels;
};

PresentBundles& Present() {
    static auto& present = *new PresentBundles;
    return present;
}

Ref<AssetBundle> OpenPresent(const std::string& name) {
    PresentBundles& present = Present();
    Ref<AssetBundle>& bundle = present.open[name];
    if (!bundle) {
        // Read straight from the file by a resolver of its own, which keeps nothing.
        bundle =
            present.unloadedModels.Reopen(name, [&] { return Assets::FolderResolver(present.folder)(name); });
    }
    return bundle;
}

Ref<AssetBundle> OpenOnDemand(const std::string& name) {
    LoadABPolicyMgr::Instance().CheckAB(name);
    return GameABMgr::Instance().GetAssetBundle(name);
}

Ref<Prefab> FindScene(const std::string& name) {
    for (const char* folder : {"scene/main/", "scene/battle/"}) {
        if (const Ref<AssetBundle> bundle = Assets::OpenBundle(folder + name)) {
            return bundle->Load<Prefab>(name);
        }
    }
    return LocalAssetMgr::Instance().LoadResource<Prefab>("Scene", name);
}

// Empty when the bundle is missing; empty, with an error in the log, when the asset is.
Ref<Asset> LoadLogged(Ref<Asset> (AssetBundle::*load)(std::string_view, const AssetKind&),
                      std::string_view abName, std::string_view resName, const AssetKind& kind) {
    const Ref<AssetBundle> bundle = Assets::OpenBundle(abName);
    if (!bundle) {
        return nullptr;
    }
    const Ref<Asset> asset = ((*bundle).*load)(resName, kind);
    if (!asset) {
        Log::Error("load asset from assetbundle name: {0} resource name:{1} failed!", bundle->Name(),
                   ToLower(resName));
    }
    return asset;
}

}  // namespace

void AssetBundleMgr::ServeEngine() {
    if (!areBundlesTakenAsPresent) {
        Assets::SetResolver(&OpenOnDemand);
    }
    SceneManager::SetSceneFinder(&FindScene);
}

void AssetBundleMgr::TakeBundlesAsPresent(const std::string& folder) {
    areBundlesTakenAsPresent = true;
    Present() = {folder, {}, {}};
    Assets::SetResolver(&OpenPresent);
}

ABCacheMgr& AssetBundleMgr::GetABCacheMgr() const {
    return GameABMgr::Instance().GetABCacheMgr();
}

Ref<Asset> AssetBundleMgr::LoadAsset(std::string_view abName, std::string_view resName,
                                     const AssetKind& kind) const {
    return LoadLogged(&AssetBundle::Load, abName, resName, kind);
}

Ref<Asset> AssetBundleMgr::LoadAssetForOneUse(std::string_view abName, std::string_view resName,
                                              const AssetKind& kind) const {
    return LoadLogged(&AssetBundle::LoadForOneUse, abName, resName, kind);
}

void AssetBundleMgr::Unload(std::string_view abName, bool unloadAllLoadedObjects) const {
    const std::string name = ToLower(abName);
    if (!areBundlesTakenAsPresent) {
        GetABCacheMgr().Unload(name, unloadAllLoadedObjects);
    } else if (unloadAllLoadedObjects || !name.starts_with(kSharedPrefix)) {
        // A shared bundle stays, as an installed one gives the same assets again: its atlas or font is
        // still on screen.
        auto unloaded = Present().open.extract(name);
        if (unloaded && unloaded.mapped() && !unloadAllLoadedObjects &&
            KeptModelBundles::IsModelBundle(name)) {
            Present().unloadedModels.Keep(name, std::move(unloaded.mapped()));
        }
    }
}

}  // namespace wm
