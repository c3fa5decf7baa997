#pragma once

#include "assets/update/asset_bundle_phase_control.h"
#include "engine/base/callback.h"

namespace wm {

/// One run at a time: first the bundles from the package, then those from the server.
class AssetBundleVersionDownloadControl {
public:
    /// The bundle, and whether it was the download that failed.
    using FailHandler = Action<Ref<AssetBundleDownloadInfo>, bool>;

    /// A blocking run is over after the task's first step, and only logs its failures. None stops a run.
    Task Start(bool isBlock, DownloadList needLzmaInfoList, FailHandler onFail);

    /// Reports the first failure, once in each phase.
    void Update();

    bool IsDone() const { return isDone; }
    bool IsStreamingAssets() const { return isStreamingAssets; }

    /// Empty between runs.
    Ref<StreamingAssetsControl> GetStreamingAssetsControl() const { return streamingAssetsControl; }
    Ref<RemoteAssetBundleControl> GetRemoteAssetBundleControl() const { return remoteAssetBundleControl; }

private:
    void ReportFirstFailure(const Ref<AssetBundlePhaseControl>& phase);

    FailHandler onFailDelegate;
    Ref<StreamingAssetsControl> streamingAssetsControl;
    Ref<RemoteAssetBundleControl> remoteAssetBundleControl;
    bool isDone = false;
    bool isError = false;
    bool isStreamingAssets = false;
};

}  // namespace wm
