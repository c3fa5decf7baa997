#include "assets/update/asset_bundle_download_info.h"

#include <filesystem>

#include "assets/lzma_decompress_mgr.h"
#include "assets/update/asset_bundle_local_data.h"
#include "config/msg_cfg_tool.h"

namespace wm {
namespace {

void RequireArguments(bool areGiven) {
    if (!areGiven) {
        throw Error(MsgCfgTool::GetMessage("AssetBundleDownloadInfo_0"));
    }
}

void RequireExtracted(bool isExtracted, const std::string& path) {
    if (!isExtracted) {
        throw Error(MsgCfgTool::GetMessage("AssetBundleDownloadInfo_1") + path);
    }
}

}  // namespace

DownloadList AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(const DownloadList& lzmaAssetList) {
    return lzmaAssetList.FindAll([](const auto& info) { return info->IsStreamingAssets; });
}

DownloadList AssetBundleDownloadInfo::GetNeedRemoteABList(const DownloadList& lzmaAssetList) {
    return lzmaAssetList.FindAll([](const auto& info) { return !info->IsStreamingAssets; });
}

std::int64_t AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(const DownloadList& lzmaAssetList) {
    std::int64_t total = 0;
    for (const auto& info : lzmaAssetList) {
        total += info->IsFilter ? 0 : info->FileSize;
    }
    return total;
}

void AssetBundleDownloadInfo::DecompressLocalLzmaAssetBundle(const std::string& localLzmaABFullPath,
                                                             const std::string& targetFileFullPath) {
    RequireArguments(std::filesystem::exists(localLzmaABFullPath) && !targetFileFullPath.empty());
    RequireExtracted(QNLzmaDecompressMgr::DecompressFileLZMA(localLzmaABFullPath, targetFileFullPath),
                     localLzmaABFullPath);
}

void AssetBundleDownloadInfo::DecompressLocalLzmaAssetBundle(std::span<const char> localLzmaABBytes,
                                                             const std::string& targetFileFullPath) {
    RequireArguments(!localLzmaABBytes.empty() && !targetFileFullPath.empty());
    RequireExtracted(QNLzmaDecompressMgr::DecompressFileLZMA(localLzmaABBytes, targetFileFullPath),
                     targetFileFullPath);
}

bool AssetBundleDownloadInfo::IsInstalled() const {
    return AssetBundleLocalData::IsNoDiffLocalAssetBundle(LoadABName, Version);
}

}  // namespace wm
