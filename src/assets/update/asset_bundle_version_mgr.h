#pragma once

#include <cstdint>
#include <string>

#include "assets/update/asset_bundle_version_download_control.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace wm {

class AssetBundleDownloadData;

/// Keeps the download plan and runs installs. Stepwise runs take turns, and a blocking one goes ahead of
/// them.
class AssetBundleVersionMgr : public Singleton<AssetBundleVersionMgr> {
public:
    /// Makes a new plan, and reports the bytes that a start-up would download.
    void CheckRemoteAssets(Action<std::int64_t> onUpdateSizeAction);

    /// Installs the plan's bundles; with `isFilter`, only those that are not deferred.
    void StartHotUpdate(bool isRefreshNeedLzmaRes, bool isFilter, Action<> onAssetBundleReadyDone = {});

    void ReadyAB(bool isBlock, DownloadList needLzmaList, Action<> onABReadyAction);

    /// Once a frame.
    void Update() { m_dABDownloadControl.Update(); }

    bool IsRunning() const { return isRuning; }

    /// Empty until the first plan is complete.
    Ref<AssetBundleDownloadData> GetABDownLoadData() const { return m_dABDownloadData; }
    const AssetBundleVersionDownloadControl& GetABDownloadControl() const { return m_dABDownloadControl; }

    /// The bundles that were up to date when the last start-up run ended.
    const List<std::string>& GetCanLoadABNameList() const { return canLoadABNameList; }

    /// Has the SDK host copy a file out of the application package.
    void androidCopyStreamingAssetsFile(const std::string& loadABName,
                                        const std::string& copyTargetFullFilePath, Action<bool> copyCallBack);

    /// The bundle, and whether it was the download that failed.
    Event<Ref<AssetBundleDownloadInfo>, bool> onFailDelegate;

private:
    Task RefreshPlan();
    Task ReportUpdateSize(Action<std::int64_t> onUpdateSizeAction);
    Task HotUpdate(bool refresh, DownloadList bundles, Action<> onReady);
    Task RunInTurn(DownloadList bundles, Action<> onDone);
    void onABReadyDoneAction();

    Ref<AssetBundleDownloadData> m_dABDownloadData;
    AssetBundleVersionDownloadControl m_dABDownloadControl;
    List<std::string> canLoadABNameList;
    bool isRuning = false;
};

}  // namespace wm
