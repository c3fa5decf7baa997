/*
 * Runs the package's phase and then the server's, each with a control made at the start of the run
 * from the same list. While Start waits on them, Update looks at both phases' failures and hands
 * the first one it finds to the handler. The error flag is shared by the phases: a report sets it,
 * and Start clears it between them.
 */
#include "assets/update/asset_bundle_version_download_control.h"

#include "config/msg_cfg_tool.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace wm {

Task AssetBundleVersionDownloadControl::Start(bool isBlock, DownloadList needLzmaInfoList,
                                              FailHandler onFail) {
    const double startTime = Time::RealtimeSinceStartup();
    // Without a handler Update returns at once, so a blocking run reports nothing.
    onFailDelegate = isBlock ? nullptr : std::move(onFail);
    m_bIsDone = false;
    m_bIsError = false;
    m_bIsStreamingAssets = true;
    m_dStreamingAssetsControl = MakeRef<StreamingAssetsControl>();
    m_dStreamingAssetsControl->Init(AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(needLzmaInfoList));
    m_dRemoteAssetBundleControl = MakeRef<RemoteAssetBundleControl>();
    m_dRemoteAssetBundleControl->Init(AssetBundleDownloadInfo::GetNeedRemoteABList(needLzmaInfoList));

    co_await m_dStreamingAssetsControl->Start(isBlock);
    m_bIsError = false;
    m_bIsStreamingAssets = false;
    co_await m_dRemoteAssetBundleControl->Start(isBlock);

    Log::Debug(MsgCfgTool::GetMessage("AssetBundleVersionDownloadControl_0"),
               Time::RealtimeSinceStartup() - startTime);
    m_bIsDone = true;
    m_dStreamingAssetsControl = nullptr;
    m_dRemoteAssetBundleControl = nullptr;
}

void AssetBundleVersionDownloadControl::Update() {
    if (!onFailDelegate) {
        return;
    }
    ReportFirstFailure(m_dStreamingAssetsControl);
    ReportFirstFailure(m_dRemoteAssetBundleControl);
}

void AssetBundleVersionDownloadControl::ReportFirstFailure(const Ref<AssetBundlePhaseControl>& phase) {
    if (m_bIsError || !phase || phase->failList().empty()) {
        return;
    }
    // Set before the handler runs, so that the next Update does not report again even if the
    // handler fails.
    m_bIsError = true;
    const Ref<AssetBundleDownloadInfo> failed = phase->failList().front();
    Guard("Reporting a failed bundle", [&] { onFailDelegate(failed, false); });
}

}  // namespace wm
