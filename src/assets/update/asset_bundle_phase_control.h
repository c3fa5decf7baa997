#pragma once

#include <cstdint>
#include <string>

#include "assets/update/asset_bundle_download_info.h"
#include "engine/base/task.h"

namespace wm {

class HttpCall;

enum class QNEnumAssetBundleProgressState : int {
    NONE,
    STATE_STREAMING_START,
    STATE_STREAMING_COPY,
    STATE_STREAMING_COMPRESS,
    STATE_STREAMING_DONE,
    STATE_REMOTE_START,
    STATE_REMOTE_DOWNLOAD,
    STATE_REMOTE_COMPRESS,
    STATE_REMOTE_DONE
};

/// Fetches and installs bundles from one source, one after another. One that is installed is done, one that
/// arrives but cannot be installed has failed, and one that does not arrive is neither.
class AssetBundlePhaseControl {
public:
    virtual ~AssetBundlePhaseControl() = default;

    /// A blocking phase is over after the task's first step.
    virtual Task Start(bool isBlock) = 0;

    QNEnumAssetBundleProgressState progressState() const { return m_eProgressState; }
    const DownloadList& doneList() const { return m_lDoneList; }
    const DownloadList& failList() const { return m_lFailList; }
    const DownloadList& totalNeedList() const { return m_lNeedProcessABList; }

    int totalProcess = 1;

protected:
    void Init(DownloadList list, QNEnumAssetBundleProgressState state);
    Task Process(bool isBlock);

    /// `storage` is that of the last archive, for a source that can read into it.
    virtual Ref<HttpCall> Fetch(const AssetBundleDownloadInfo& info, std::string storage) const = 0;
    virtual void OnInstalled(const AssetBundleDownloadInfo&) {}

    QNEnumAssetBundleProgressState m_eProgressState = QNEnumAssetBundleProgressState::NONE;

private:
    DownloadList m_lNeedProcessABList;
    DownloadList m_lDoneList;
    DownloadList m_lFailList;
};

/// From the application package.
class StreamingAssetsControl : public AssetBundlePhaseControl {
public:
    void Init(DownloadList needProcessABList);
    Task Start(bool isBlock) override;

private:
    Ref<HttpCall> Fetch(const AssetBundleDownloadInfo& info, std::string storage) const override;
};

/// From the resource server.
class RemoteAssetBundleControl : public AssetBundlePhaseControl {
public:
    void Init(DownloadList needProcessABList);
    Task Start(bool isBlock) override;

    std::int64_t curDoneDownloadFileSize = 0;
    std::int64_t totalDownloadFileSize = 1;

private:
    Ref<HttpCall> Fetch(const AssetBundleDownloadInfo& info, std::string storage) const override;
    void OnInstalled(const AssetBundleDownloadInfo& info) override;
};

}  // namespace wm
