#include "assets/update/asset_bundle_version_download_control.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace wm {

Task AssetBundleVersionDownloadControl::Start(bool isBlock, DownloadList needLzmaInfoList,
                                              FailHandler onFail) {
    const double startTime = Time::RealtimeSinceStartup();
    onFailDelegate = isBlock ? nullptr : std::move(onFail);
    isDone = false;
    isError = false;
    isStreamingAssets = true;
    streamingAssetsControl = MakeRef<StreamingAssetsControl>();
    streamingAssetsControl->Init(AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(needLzmaInfoList));
    remoteAssetBundleControl = MakeRef<RemoteAssetBundleControl>();
    remoteAssetBundleControl->Init(AssetBundleDownloadInfo::GetNeedRemoteABList(needLzmaInfoList));

    co_await streamingAssetsControl->Start(isBlock);
    isError = false;
    isStreamingAssets = false;
    co_await remoteAssetBundleControl->Start(isBlock);
    // No frame follows the last bundle.
    Update();

    Log::Debug(MsgCfgTool::GetMessage("AssetBundleVersionDownloadControl_0"),
               Time::RealtimeSinceStartup() - startTime);
    isDone = true;
    streamingAssetsControl = nullptr;
    remoteAssetBundleControl = nullptr;
}

void AssetBundleVersionDownloadControl::Update() {
    ReportFirstFailure(streamingAssetsControl);
    ReportFirstFailure(remoteAssetBundleControl);
}

void AssetBundleVersionDownloadControl::ReportFirstFailure(const Ref<AssetBundlePhaseControl>& phase) {
    if (isError || !phase || phase->FailList().empty()) {
        return;
    }
    isError = true;
    const Ref<AssetBundleDownloadInfo> failed = phase->FailList().front();
    Guard("Reporting a failed bundle", [&] { onFailDelegate(failed, phase->IsDownloadFail(failed)); });
}

}  // namespace wm
