#include "assets/ab_cache_mgr.h"

#include <algorithm>

#include "assets/resource_path.h"
#include "assets/update/asset_bundle_local_data.h"
#include "assets/update/update_progress.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/script/script.h"

namespace wm {
namespace {

constexpr int kBundlesPerFrame = 500;
constexpr float kProgressStart = 0.4F;
constexpr float kProgressSpan = 0.2F;
constexpr const char* kSharedPrefix = "dependent/";

Ref<AssetBundle> ReadInstalled(const std::string& name) {
    const std::string path = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(name);
    std::error_code error;
    if (!Files::IsSafeRelativeName(name) || !std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    Ref<AssetBundle> bundle;
    if (!Guard("Bundle " + name, [&] { bundle = AssetBundle::Open(name, path); })) {
        // So that the next update replaces it.
        AssetBundleLocalData::ForgetVersion(name);
    }
    return bundle;
}

}  // namespace

Ref<AssetBundle> ABCacheMgr::GetAssetBundle(const std::string& abName) const {
    const auto found = loadedAssetBundleDict.find(abName);
    return found == loadedAssetBundleDict.end() ? nullptr : found->second;
}

Ref<AssetBundle> ABCacheMgr::GetOrLoadAB(const std::string& abName) {
    loadAB(abName);
    return GetAssetBundle(abName);
}

void ABCacheMgr::Unload(const std::string& abName, bool unloadAllLoadedObjects) {
    auto unloaded = loadedAssetBundleDict.extract(abName);
    if (!unloaded) {
        Log::Info("UNLOAD FAILED -> {0}", abName);
    } else if (!unloadAllLoadedObjects && abName.starts_with(kSharedPrefix)) {
        // Its atlas or font is still on screen, and a second one would double the texture and split batches.
        unloadedSharedBundles.insert(std::move(unloaded));
    } else if (!unloadAllLoadedObjects && KeptModelBundles::IsModelBundle(abName)) {
        unloadedModelBundles.Keep(abName, std::move(unloaded.mapped()));
    }
}

void ABCacheMgr::LoadAB(const List<std::string>& abNameList, const Action<>& onLoadABFinishedAction) {
    for (const std::string& name : abNameList) {
        loadAB(ToLower(name));
    }
    onLoadABFinishedAction();
}

void ABCacheMgr::LoadAB(const DownloadList& needLzmaList, const Action<>& onLoadABFinishedAction) {
    for (const auto& info : needLzmaList) {
        loadAB(ToLower(info->LoadABName));
    }
    onLoadABFinishedAction();
}

Task ABCacheMgr::LoadABCO(List<std::string> abNameList, Action<> onLoadABFinishedAction) {
    // Room first: the load opens every bundle that start-up needs.
    Assets::ReleaseAllUnused();
    co_await NextFrame();
    Script::CollectGarbage();
    const double startTime = Time::RealtimeSinceStartup();
    const auto count = static_cast<float>(abNameList.Count());
    for (int n = 0; n < abNameList.Count(); ++n) {
        loadAB(ToLower(abNameList[n]));
        if (n % kBundlesPerFrame == 0) {
            co_await ShowUpdateProgress(static_cast<float>(n) * kProgressSpan / count + kProgressStart,
                                        "ConfigMgr_0");
        }
    }
    Log::Info("LoadAB -> {0}s", Time::RealtimeSinceStartup() - startTime);
    onLoadABFinishedAction();
}

void ABCacheMgr::loadAB(const std::string& strAssetName) {
    if (IsContain(strAssetName)) {
        return;
    }
    if (KeptModelBundles::IsModelBundle(strAssetName)) {
        if (const Ref<AssetBundle> bundle =
                unloadedModelBundles.Reopen(strAssetName, [&] { return ReadInstalled(strAssetName); })) {
            loadedAssetBundleDict.emplace(strAssetName, bundle);
        }
    } else if (const Ref<AssetBundle> bundle = ReadInstalled(strAssetName)) {
        const auto earlier = unloadedSharedBundles.extract(strAssetName);
        const bool isUnchanged = earlier && earlier.mapped()->HasSameFiles(*bundle);
        loadedAssetBundleDict.emplace(strAssetName, isUnchanged ? earlier.mapped() : bundle);
    }
}

}  // namespace wm
