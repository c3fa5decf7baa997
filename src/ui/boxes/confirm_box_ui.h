#pragma once

#include <string>

#include "ui/boxes/box_widget.h"

namespace wm {

struct AssetBundleDownloadInfo;

/// The box of the launch scene, which works before any window or table is loaded.
class ConfirmBoxUI : public TBoxUI<ConfirmBoxUI, BoxWidget::Clicks::Silent> {
public:
    void Init() override;
    void Release() override;

    /// An empty caption keeps the layout's. An unknown type shows nothing.
    void ShowMsgBoxUI(eMessageBoxType type, std::string title, std::string content,
                      std::string okCaption = {}, std::string noCaption = {}, Action<> okAction = nullptr,
                      Action<> noAction = nullptr);

    /// The way out of every dead end of the start-up: says what went wrong, and runs `retry` or quits.
    void ShowRetryOrQuit(std::string content, Action<> retry);

private:
    void AskToRetry(std::string title, std::string content, Action<> retry);
    void OnAddFailAssetBundle(Ref<AssetBundleDownloadInfo> bundle, bool isDownloadFailed);

    bool isInited = false;
};

}  // namespace wm
