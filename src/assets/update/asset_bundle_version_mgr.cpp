/*
 * Builds a download plan on the side and swaps it in when it is complete, then installs bundles.
 * Stepwise installs, at start-up or on demand, pass through RunInTurn, where isRuning lets one at
 * a time use the shared control. That control's failures go out through onFailDelegate. A plan has
 * to be there before StartHotUpdate, which reads its list at once.
 */
#include "assets/update/asset_bundle_version_mgr.h"

#include "assets/asset_bundle_mgr.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/update/asset_bundle_download_data.h"
#include "assets/update/asset_bundle_local_data.h"
#include "config/msg_cfg_tool.h"
#include "core/edition.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "sdk/bridge/qn_sdk_protocol_mgrs.h"
#include "ui/boxes/ask_to_retry.h"

namespace wm {

void AssetBundleVersionMgr::CheckRemoteAssets(Action<std::int64_t> onUpdateSizeAction) {
    if (AssetBundleMgr::Instance().AreBundlesTakenAsPresent() || Edition::IsVest()) {
        // Answered at once, without a plan being made.
        onUpdateSizeAction(0);
    } else {
        StartTask(ReportUpdateSize(std::move(onUpdateSizeAction)));
    }
}

Task AssetBundleVersionMgr::ReportUpdateSize(Action<std::int64_t> onUpdateSizeAction) {
    const double startTime = Time::RealtimeSinceStartup();
    co_await RefreshPlan();
    Log::Info(PreMsgCfgTool::GetMessage("AssetBundleVersionMgr_0"), Time::RealtimeSinceStartup() - startTime);
    onUpdateSizeAction(m_dABDownloadData->GetRemoteFileSize());
}

Task AssetBundleVersionMgr::RefreshPlan() {
    // Installs on demand go by the old plan until the new one is complete.
    const auto plan = MakeRef<AssetBundleDownloadData>();
    co_await plan->Refresh();
    // A plan without entries counts as a failed refresh, so the same plan is refreshed after each
    // question until it has some.
    while (plan->GetAllABInfo().empty()) {
        const std::string problem = PreMsgCfgTool::GetMessage("AssetBundleGameNewestData_2");
        Log::Error(problem);
        co_await AskToRetry(problem);
        co_await plan->Refresh();
    }
    m_dABDownloadData = plan;
}

void AssetBundleVersionMgr::StartHotUpdate(bool isRefreshNeedLzmaRes, bool isFilter,
                                           Action<> onAssetBundleReadyDone) {
    DownloadList bundles = m_dABDownloadData->GetNeedLzmaAssetList();
    if (isFilter) {
        bundles.RemoveAll([](const auto& info) { return LoadABPolicyMgr::Instance().IsFilter(*info); });
    }
    StartTask(HotUpdate(isRefreshNeedLzmaRes, std::move(bundles), std::move(onAssetBundleReadyDone)));
}

Task AssetBundleVersionMgr::HotUpdate(bool refresh, DownloadList bundles, Action<> onReady) {
    if (refresh) {
        co_await RefreshPlan();
    }
    // The list of loadable names is rebuilt after the run and before onReady, so the caller finds
    // it up to date.
    co_await RunInTurn(std::move(bundles), {this, &AssetBundleVersionMgr::onABReadyDoneAction});
    onReady();
}

void AssetBundleVersionMgr::onABReadyDoneAction() {
    canLoadABNameList.clear();
    for (const auto& [name, entry] : m_dABDownloadData->GetAllABInfo()) {
        // Goes by the local data and not by the run's outcome, so a bundle that is still out of
        // date is left out.
        if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(name, entry.AssetBundleInfo->Version)) {
            canLoadABNameList.push_back(name);
        }
    }
}

void AssetBundleVersionMgr::ReadyAB(bool isBlock, DownloadList needLzmaList, Action<> onABReadyAction) {
    if (needLzmaList.empty()) {
        onABReadyAction();
    } else if (isBlock) {
        // A control of its own does not disturb a stepwise run in progress. It may live on the
        // stack because a blocking run is over when StartTask returns.
        AssetBundleVersionDownloadControl control;
        StartTask(control.Start(true, std::move(needLzmaList), {}));
        onABReadyAction();
    } else {
        StartTask(RunInTurn(std::move(needLzmaList), std::move(onABReadyAction)));
    }
}

Task AssetBundleVersionMgr::RunInTurn(DownloadList bundles, Action<> onDone) {
    // Checked again after each wait, since several runs may be waiting and the first to resume
    // takes the turn. Nothing suspends between the last check and the set.
    while (isRuning) {
        co_await NextFrame();
    }
    isRuning = true;
    const auto publish = [this](Ref<AssetBundleDownloadInfo> failed, bool isDownloadFail) {
        onFailDelegate(std::move(failed), isDownloadFail);
    };
    // As a task of its own, so that an error in it cannot keep the later runs waiting.
    co_await StartTask(m_dABDownloadControl.Start(false, std::move(bundles), publish));
    // Given back before onDone, which may itself start a run that then need not wait.
    isRuning = false;
    onDone();
}

void AssetBundleVersionMgr::androidCopyStreamingAssetsFile(const std::string& loadABName,
                                                           const std::string& copyTargetFullFilePath,
                                                           Action<bool> copyCallBack) {
    QNSDKMainId001ProtocolMgr::Instance().reqSID007ReadyStreammingAssetFile(
        loadABName, copyTargetFullFilePath,
        [copyCallBack](bool success, Ref<QNSDKReturn_ReadyStreammingAssetFil>) { copyCallBack(success); });
}

}  // namespace wm
