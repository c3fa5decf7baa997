#pragma once

#include <string>

#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace wm {

class Sprite;

/// A spinner that takes every tap while a reply or a reconnect is awaited.
class WaitingUI : public TBaseUI<WaitingUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;

    /// Requests are not counted: one hide ends any number of shows.
    void ShowUI(bool isVisible);

protected:
    void OnInitUICtrl() override;

private:
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);

    bool isShowing = false;
    Handle<Sprite> rollSprite;
};

}  // namespace wm
