#include "assets/update/asset_bundle_download_data.h"

#include "app/game_data_center.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/resource_path.h"
#include "assets/update/asset_bundle_local_data.h"
#include "assets/update/update_progress.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/asset_bundle.h"

namespace wm {
namespace {

using Info = AssetBundleDownloadInfo;

constexpr int kEntriesPerFrame = 500;
constexpr float kProgressStart = 0.15F;
constexpr float kProgressSpan = 0.25F;

bool IsNeeded(const GameNewestAssetBundleInfo& entry) {
    const std::string& name = entry.AssetBundleInfo->LoadABName;
    const int version = entry.AssetBundleInfo->Version;
    if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, version)) {
        return false;
    }
    return entry.IsStreamingAssets ? !AssetBundleLocalData::IsNoDiffCopyAB(name, version)
                                   : !AssetBundleLocalData::IsNoDiffDownloadAB(name, version);
}

Ref<Info> MakeDownloadInfo(const GameNewestAssetBundleInfo& entry) {
    const AssetBundleBaseInfo& listed = *entry.AssetBundleInfo;
    const auto info = MakeRef<Info>();
    info->IsLzmaAB = listed.IsLzmaAB;
    info->IsStreamingAssets = entry.IsStreamingAssets;
    info->FileName = listed.FileName;
    info->LoadABName = listed.LoadABName;
    info->LoadABFullPath = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(listed.LoadABName);
    info->ABDownloadUrl = entry.IsStreamingAssets
                              ? ResourcePath::GetSTREAMASSETS_FILEPATH(listed.FileName)
                              : ResourcePath::GetRemoteFilePath(
                                    listed.FileName, GameDataCenter::Instance().GetRemoteResVersion());
    info->FileSize = listed.FileSize;
    info->Version = listed.Version;
    info->IsFilter = LoadABPolicyMgr::Instance().IsFilter(*info);
    return info;
}

}  // namespace

Task AssetBundleDownloadData::Refresh() {
    const double startTime = Time::RealtimeSinceStartup();
    co_await mDNewestAbData.Init();
    Log::Info("a -> {0}s", Time::RealtimeSinceStartup() - startTime);

    // Room for the downloads that follow.
    Assets::ReleaseAllUnused();
    const double walkStart = Time::RealtimeSinceStartup();
    needLzmaAssetDict.clear();
    const auto total = static_cast<float>(GetAllABInfo().Count());
    int counter = 0;
    for (const auto& [name, entry] : GetAllABInfo()) {
        if (++counter % kEntriesPerFrame == 0) {
            co_await ShowUpdateProgress(kProgressStart + kProgressSpan * static_cast<float>(counter) / total,
                                        "AssetBundleDownloadData_0");
        }
        if (IsNeeded(entry)) {
            needLzmaAssetDict.Set(name, MakeDownloadInfo(entry));
        }
    }
    Log::Info("b -> {0}s", Time::RealtimeSinceStartup() - walkStart);
}

std::int64_t AssetBundleDownloadData::GetStreamAssetsFileSize() const {
    return Info::GetLzmaAssetsFileListTotalSize(Info::GetNeedStreamingAssetsABList(GetNeedLzmaAssetList()));
}

std::int64_t AssetBundleDownloadData::GetRemoteFileSize() const {
    return Info::GetLzmaAssetsFileListTotalSize(Info::GetNeedRemoteABList(GetNeedLzmaAssetList()));
}

DownloadList AssetBundleDownloadData::GetABDownloadDataListByNameList(
    const List<std::string>& abNameList) const {
    DownloadList missing;
    for (const std::string& name : abNameList) {
        if (const Ref<Info> info = needLzmaAssetDict.Get(name); info && !info->IsInstalled()) {
            missing.push_back(info);
        }
    }
    return missing;
}

}  // namespace wm
