#pragma once

#include "assets/update/asset_bundle_phase_control.h"
#include "engine/base/callback.h"

namespace wm {

/// One run at a time: first the bundles from the package, then those from the server.
class AssetBundleVersionDownloadControl {
public:
    /// The bundle, and whether it was the download that failed, which a run never tells.
    using FailHandler = Action<Ref<AssetBundleDownloadInfo>, bool>;

    /// A blocking run is over after the task's first step, and only logs its failures. None stops a run. The
    /// last bundle's failure comes after the run's last check, so it is only logged too.
    Task Start(bool isBlock, DownloadList needLzmaInfoList, FailHandler onFail);

    /// Reports the first failure of the phase; the package's is asked first, so it comes again once the
    /// server's phase has begun.
    void Update();

    bool IsDone() const { return m_bIsDone; }
    bool IsStreamingAssets() const { return m_bIsStreamingAssets; }

    /// Empty between runs.
    Ref<StreamingAssetsControl> GetStreamingAssetsControl() const { return m_dStreamingAssetsControl; }
    Ref<RemoteAssetBundleControl> GetRemoteAssetBundleControl() const { return m_dRemoteAssetBundleControl; }

private:
    void ReportFirstFailure(const Ref<AssetBundlePhaseControl>& phase);

    FailHandler onFailDelegate;
    Ref<StreamingAssetsControl> m_dStreamingAssetsControl;
    Ref<RemoteAssetBundleControl> m_dRemoteAssetBundleControl;
    bool m_bIsDone = false;
    bool m_bIsError = false;
    bool m_bIsStreamingAssets = false;
};

}  // namespace wm
