#pragma once

#include <string>
#include <unordered_map>

#include "assets/kept_model_bundles.h"
#include "assets/update/asset_bundle_download_info.h"
#include "engine/base/callback.h"
#include "engine/base/task.h"

namespace wm {

class AssetBundle;

/// The open bundles by load name. The bulk loads put names into lower case; the rest take them as they are.
class ABCacheMgr {
public:
    bool IsContain(const std::string& abName) const { return loadedAssetBundleDict.contains(abName); }

    /// Never opens a file.
    Ref<AssetBundle> GetAssetBundle(const std::string& abName) const;

    /// Empty when the bundle is not installed.
    Ref<AssetBundle> GetOrLoadAB(const std::string& abName);

    /// Assets live for as long as they are used. Unless all are unloaded, a shared bundle that is opened
    /// again unchanged gives the very same ones, and a model's bundle the same models while they are kept.
    void Unload(const std::string& abName, bool unloadAllLoadedObjects);

    void LoadAB(const List<std::string>& abNameList, const Action<>& onLoadABFinishedAction = {});
    void LoadAB(const DownloadList& needLzmaList, const Action<>& onLoadABFinishedAction = {});

    /// Over several frames, moving the loading screen.
    Task LoadABCO(List<std::string> abNameList, Action<> onLoadABFinishedAction);

private:
    void loadAB(const std::string& strAssetName);

    std::unordered_map<std::string, Ref<AssetBundle>> loadedAssetBundleDict;
    std::unordered_map<std::string, Ref<AssetBundle>> unloadedSharedBundles;
    KeptModelBundles unloadedModelBundles;
};

}  // namespace wm
