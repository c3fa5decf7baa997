#include "assets/update/asset_bundle_phase_control.h"

#include "assets/ab_cache_mgr.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/update/asset_bundle_local_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/io/http.h"

namespace wm {
namespace {

using State = QNEnumAssetBundleProgressState;

constexpr float kDownloadTimeoutSeconds = 200;

// Small bundles share a frame, or else the frame rate would set the pace of an install.
constexpr double kWorkSecondsPerFrame = 0.025;

}  // namespace

void AssetBundlePhaseControl::Init(DownloadList list, State state) {
    m_lNeedProcessABList = std::move(list);
    totalProcess = m_lNeedProcessABList.Count();
    m_eProgressState = state;
}

Task AssetBundlePhaseControl::Process(bool isBlock) {
    double workStart = Time::RealtimeSinceStartup();
    // Each archive is read into the storage of the one before: fresh megabytes would cost a page fault for
    // every few kilobytes.
    std::string archive;
    bool hasFailed = false;
    for (const Ref<AssetBundleDownloadInfo> info : m_lNeedProcessABList) {
        ABCacheMgr& cache = AssetBundleMgr::Instance().GetABCacheMgr();
        if (cache.IsContain(info->LoadABName)) {
            cache.Unload(info->LoadABName, false);
        }
        const Ref<HttpCall> call = Fetch(*info, std::move(archive));
        // The failure check runs between frames, so a failure must be followed by one before the next
        // bundle, as a download always is.
        const bool isFrameSpent = Time::RealtimeSinceStartup() - workStart > kWorkSecondsPerFrame;
        if (!isBlock && (isFrameSpent || hasFailed || !info->IsStreamingAssets)) {
            co_await (info->IsStreamingAssets ? NextFrame() : call->Done());
            workStart = Time::RealtimeSinceStartup();
        }
        const HttpResponse& response = call->Block();
        // A bundle that did not arrive is neither done nor failed: the next plan has it again.
        if (!response.Ok()) {
            Log::Error("Cannot fetch the bundle {0}: {1}", info->LoadABName, response.error);
            hasFailed = false;
            continue;
        }
        archive = call->TakeBody();
        hasFailed = !AssetBundleLocalData::Install(archive, info->LoadABName, info->Version);
        if (!hasFailed) {
            OnInstalled(*info);
        }
        (hasFailed ? m_lFailList : m_lDoneList).push_back(info);
    }
}

void StreamingAssetsControl::Init(DownloadList list) {
    AssetBundlePhaseControl::Init(std::move(list), State::STATE_STREAMING_START);
}

Task StreamingAssetsControl::Start(bool isBlock) {
    m_eProgressState = State::STATE_STREAMING_COMPRESS;
    co_await Process(isBlock);
    m_eProgressState = State::STATE_STREAMING_DONE;
}

Ref<HttpCall> StreamingAssetsControl::Fetch(const AssetBundleDownloadInfo& info, std::string storage) const {
    Log::Debug("streaming assets -> {0}", info.ABDownloadUrl);
    return Http::ReadLocal(info.ABDownloadUrl, std::move(storage));
}

void RemoteAssetBundleControl::Init(DownloadList list) {
    totalDownloadFileSize = AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(list);
    AssetBundlePhaseControl::Init(std::move(list), State::STATE_REMOTE_START);
}

Task RemoteAssetBundleControl::Start(bool isBlock) {
    if (!totalNeedList().empty()) {
        m_eProgressState = State::STATE_REMOTE_DOWNLOAD;
        totalDownloadFileSize = 0;
        for (const auto& info : totalNeedList()) {
            totalDownloadFileSize += info->FileSize;
        }
        Log::Info("total file size -> {0}", totalDownloadFileSize);
        co_await Process(isBlock);
    }
    m_eProgressState = State::STATE_REMOTE_DONE;
}

Ref<HttpCall> RemoteAssetBundleControl::Fetch(const AssetBundleDownloadInfo& info, std::string) const {
    Log::Debug("remote assets -> {0}", info.ABDownloadUrl);
    return Http::Send({.url = info.ABDownloadUrl, .timeout = kDownloadTimeoutSeconds});
}

void RemoteAssetBundleControl::OnInstalled(const AssetBundleDownloadInfo& info) {
    curDoneDownloadFileSize += info.FileSize;
    Log::Debug("CCC {0} {1}", info.FileName, info.FileSize);
}

}  // namespace wm
