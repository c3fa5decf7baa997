#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;

/// The loading screen of the start-up and of scene changes. It follows their events, and is shown and hidden
/// by `SetActive` alone, never by the window manager.
class LoadingUI : public TBaseUI<LoadingUI> {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    void SetActive(bool active);

    /// Shows `ratio`, from 0 to 1, with the text and the percentage. Nothing in the vest edition.
    void UpdateUI(float ratio, const std::string& text);

    /// One more window has been preloaded.
    void UpdateLoadedUI();

    void ShowCopyProgress(int doneCount, int totalCount);
    void ShowDownloadProgress(int doneCount, int totalCount, std::int64_t doneBytes, std::int64_t totalBytes);

    void OnPetDeathReviveAction();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void FollowStartUp();
    void FollowBundleUpdate();
    void ShowRightsNotice();
    void ShowRandomTip();
    void LetTheLandscapeGo();

    void setProgress(float value, std::string text);
    void setPercent(float value);

    /// With the pre-login text of `key`, which may take the percentage.
    void ShowStep(float value, std::string_view key);

    void OnLoadConfigAction(int current, int total);
    void OnLoadILHotFixed(const std::string& fileName);
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageProcessAction(float progress);
    void OnSwitchGameStagePreSuccessAction(eGameStage current, eGameStage previous);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);
    Task WaitForPlayer();
    Task WaitForFightEnd();

    Handle<Label> tipLabel;
    Handle<ProgressBar> progressBar;
    Handle<Label> progressLabel;
    Handle<Sprite> backgroundSprite;
    Handle<Node> bollWidget;
    Handle<Node> bollSprite;
    TaskHandle playerWait;
    double lastUpdateTime = 0;
    bool isInited = false;
    std::uint32_t loadedUICnt = 0;

    /// How long the screen stays after the next switch.
    float waitingSeconds = 0;
};

}  // namespace wm
