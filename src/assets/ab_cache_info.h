#pragma once

#include <string>

#include "assets/bundle_list_rows.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace wm {

class AssetBundle;

enum class eABCacheInfoType : int { eABCIT_StreamAssets, eABCIT_Cached, eANCIT_Network };

/// Opens one plain bundle, outside the cache, from the package or from the resource server.
class ABCacheInfo : public Tracked {
public:
    using Handler = Action<Ref<LzmaABConfig>, Ref<AssetBundle>>;

    static std::string GetRemoteABSaveKey(const std::string& assetName) { return "AB_REMOTE_" + assetName; }
    static int GetRemoteABCacheVersion(const std::string& assetName);
    static void SaveRemoteABCacheVersion(const std::string& assetName, int version);

    bool IsLoaded() const { return static_cast<bool>(assetBundle); }

    /// The bundle that is handed over is empty after a failure.
    void LoadAsset(Handler onLoadABFinishedAction);

    eABCacheInfoType type = eABCacheInfoType::eABCIT_StreamAssets;
    std::string assetName;
    Ref<LzmaABConfig> abCfg;
    Ref<AssetBundle> assetBundle;

private:
    void LoadFromFile();
    Task LoadOrDownload(Handler onLoadABFinishedAction);
};

}  // namespace wm
