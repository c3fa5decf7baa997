#pragma once

#include <string>

#include "assets/asset_bundle_base_info.h"
#include "engine/base/task.h"

namespace wm {

/// The list of the bundles in the application package. A missing one is empty.
class AssetBundleStreamingAssetsData {
public:
    void Init();
    const AssetBundleBaseInfo::Dictionary& GetStreamingAssetsABDict() const { return m_streamingAssetsABDic; }

private:
    AssetBundleBaseInfo::Dictionary m_streamingAssetsABDic;
};

/// The resource server's list for the announced resource number, through a copy on the device.
class AssetBundleRemoteData {
public:
    /// Asks until it has a list, with nothing shown.
    Task Init();
    const AssetBundleBaseInfo::Dictionary& GetRemoteAssetsABDict() const { return m_remoteAssetBundleDic; }

private:
    bool TakeCachedList(int resVersion);
    bool TakeReply(const std::string& text, int resVersion);

    AssetBundleBaseInfo::Dictionary m_remoteAssetBundleDic;
};

/// Both lists merged: for every bundle, the newer of the two entries.
class AssetBundleGameNewestData {
public:
    using Dictionary = OrderedMap<std::string, GameNewestAssetBundleInfo>;

    /// The server says which bundles there are, unless its list is empty. The package wins a tie.
    static Dictionary Merge(const AssetBundleBaseInfo::Dictionary& package,
                            const AssetBundleBaseInfo::Dictionary& remote);

    Task Init();
    const Dictionary& GetGameRunAssetBundleDict() const { return m_gameRunAssetBundleDic; }

private:
    Dictionary m_gameRunAssetBundleDic;
};

}  // namespace wm
