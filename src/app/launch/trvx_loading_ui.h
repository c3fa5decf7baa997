#pragma once

#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace wm {

class Label;
class Sprite;

/// The vest edition's loading screen.
class TRVXLoadingUI : public TBaseUI<TRVXLoadingUI> {
public:
    void Init() override;

    /// At once, and without the window manager.
    void SetActive(bool active);

    /// From 0 to 1.
    void SetRatio(float ratio);

protected:
    void OnInitUICtrl() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void OnStartSwitch(eGameStage target, eGameStage current);
    void OnSwitchSuccess(eGameStage stage, eGameStage previous);

    void FitBackground();

    Handle<Label> hintsLabel;
    Handle<Sprite> bgSprite;
};

}  // namespace wm
