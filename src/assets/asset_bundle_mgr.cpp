#include "assets/asset_bundle_mgr.h"

#include "assets/game_ab_mgr.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"

namespace wm {
namespace {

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

}  // namespace

void AssetBundleMgr::ServeEngine() {
    if (!areBundlesTakenAsPresent) {
        Assets::SetResolver(&OpenOnDemand);
    }
    SceneManager::SetSceneFinder(&FindScene);
}

void AssetBundleMgr::TakeBundlesAsPresent(const std::string& folder) {
    areBundlesTakenAsPresent = true;
    Assets::SetResolver(Assets::FolderResolver(folder));
}

ABCacheMgr& AssetBundleMgr::GetABCacheMgr() const {
    return GameABMgr::Instance().GetABCacheMgr();
}

Ref<Asset> AssetBundleMgr::LoadAsset(std::string_view abName, std::string_view resName,
                                     const AssetKind& kind) const {
    const Ref<AssetBundle> bundle = Assets::OpenBundle(abName);
    if (!bundle) {
        return nullptr;
    }
    const Ref<Asset> asset = bundle->Load(resName, kind);
    if (!asset) {
        Log::Error("load asset from assetbundle name: {0} resource name:{1} failed!", bundle->Name(),
                   ToLower(resName));
    }
    return asset;
}

void AssetBundleMgr::Unload(std::string_view abName, bool unloadAllLoadedObjects) const {
    GetABCacheMgr().Unload(ToLower(abName), unloadAllLoadedObjects);
}

}  // namespace wm
