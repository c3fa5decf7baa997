#pragma once

#include "assets/update/asset_bundle_download_info.h"
#include "assets/update/asset_bundle_lists.h"

namespace wm {

/// The download plan: the bundles that are missing or out of date on the device.
class AssetBundleDownloadData {
public:
    Task Refresh();

    const AssetBundleGameNewestData::Dictionary& GetAllABInfo() const {
        return mDNewestAbData.GetGameRunAssetBundleDict();
    }

    DownloadList GetNeedLzmaAssetList() const { return needLzmaAssetDict.Values(); }

    /// The bytes to fetch, without the deferred bundles.
    std::int64_t GetStreamAssetsFileSize() const;
    std::int64_t GetRemoteFileSize() const;

    /// The planned bundles of these names that are still not installed.
    DownloadList GetABDownloadDataListByNameList(const List<std::string>& abNameList) const;

private:
    AssetBundleGameNewestData mDNewestAbData;
    OrderedMap<std::string, Ref<AssetBundleDownloadInfo>> needLzmaAssetDict;
};

}  // namespace wm
