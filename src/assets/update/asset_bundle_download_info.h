#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "assets/asset_bundle_const.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

struct AssetBundleDownloadInfo;
using DownloadList = List<Ref<AssetBundleDownloadInfo>>;

/// One bundle to fetch and install.
struct AssetBundleDownloadInfo {
    static DownloadList GetNeedStreamingAssetsABList(const DownloadList& lzmaAssetList);
    static DownloadList GetNeedRemoteABList(const DownloadList& lzmaAssetList);

    /// Without the deferred ones.
    static std::int64_t GetLzmaAssetsFileListTotalSize(const DownloadList& lzmaAssetList);

    /// Extract a plain archive. A failure throws, and leaves the target as it was.
    static void DecompressLocalLzmaAssetBundle(const std::string& localLzmaABFullPath,
                                               const std::string& targetFileFullPath);
    static void DecompressLocalLzmaAssetBundle(std::span<const char> localLzmaABBytes,
                                               const std::string& targetFileFullPath);

    /// Whether the device has this version by now.
    bool IsInstalled() const;

    bool IsLzmaAB = false;
    bool IsStreamingAssets = false;

    /// Deferred by the loading policy.
    bool IsFilter = false;
    std::string FileName;
    std::string LoadABName;
    std::string LoadABFullPath;
    std::string ABDownloadUrl;
    std::int64_t FileSize = 0;
    int Version = 0;
    int HttpTryDownloadMaxCount = AssetBundleConst::CANHTTPTRY_DOWNLOADCOUNT;
    int WWWTryDownloadMaxCount = AssetBundleConst::CANWWWTRY_DOWNLOADCOUNT;
};

}  // namespace wm
