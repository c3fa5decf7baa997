#pragma once

#include "engine/base/task.h"
#include "quests/guide/guide_ui_parts.h"
#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace wm {

class Button;
class HoleShade;
struct GuideConfig;

/// The overlay of every guide step: the dark layer with its lit hole, the copy of the control to press, the
/// hand and the guide character's words. Open for the whole game; between steps it shows and blocks
/// nothing.
class GuideUI : public TBaseUI<GuideUI> {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// Shows one step; `finish` runs once the player has done what it asks. With no step, at once.
    void ShowGuideConfig(const Ref<GuideConfig>& step, Action<> finish);
    void SetAllActive(bool active);

    /// Where the copy lies, in the space of its parent.
    void SetHolePosition(Vec3 local);

    /// A step that is over must not be brought back by a control that appears late.
    void StopTargetSearch();

    const Ref<GuideConfig>& ShownStep() const { return guiConfig; }

protected:
    void OnInitUICtrl() override;

private:
    bool HasControls() const { return static_cast<bool>(buttonContainer); }
    void ShowTarget(const GuideConfig& step);
    void FinishNextFrame();
    void Complete(int serial);
    void OnStageSwitchStart(eGameStage stage, eGameStage previous);
    void OnStageSwitchSuccess(eGameStage stage, eGameStage previous);
    void OnPass();

    Ref<GuideConfig> guiConfig;
    Handle<Button> passGuideButton;

    Ref<GuideButtonContainer> buttonContainer;
    Ref<GuideHandContainer> handContainer;
    Ref<GuideInfoWidget> talkWidget;
    Handle<Button> blurButton;
    Handle<HoleShade> bgTexture;
    TaskHandle timedFinish;
    Action<> finishAction;

    // Counts the steps shown, so that a press of an earlier step finishes nothing.
    int stepSerial = 0;
};

}  // namespace wm
