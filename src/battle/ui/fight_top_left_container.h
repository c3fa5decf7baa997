#pragma once

#include "core/time_mgr.h"
#include "ui/framework/ui_view.h"

namespace wm {

class Button;
class Label;
class Sprite;

/// Auto fight, speed, the type chart, running away, mega evolution and the countdown.
class FightTopLeftContainer : public UIView, public ITimeModule {
public:
    explicit FightTopLeftContainer(Handle<Node> node);

    void OnPreOpen();
    void OnPreClose();
    void OnTimeEvent(eTimeEventType eTET) override;
    void OnSystemFunctionUpdateAction();

    void SetAuto(bool isAuto, bool isSave);
    void SetSpeed(int addSpeed, bool isSave);
    /// Takes up the saved speed, and the saved auto fight where the battle allows it.
    void RestoreSettings();
    void SetRunAwayButtonVisible(bool value);
    void Reset();
    std::uint32_t getLeftTime() const;

private:
    void OnSpeedClicked();
    void setLeftTime();

    Handle<Button> speedButton;
    Handle<Label> speedLabel;
    Handle<Button> autoButton;
    Handle<Sprite> autoSprite;
    Handle<Label> autoLabel;
    Handle<Button> runAwayButton;
    Handle<Button> restrainButton;
    Handle<Button> megaButton;
    Handle<Label> countDownTimeLabel;
    int speedLevel = 1;
};

/// An auto fight button with a locked twin.
class AutoFightButtonWidget : public UIView {
public:
    using UIView::UIView;

    void SetLock(bool valid);
    void SetAutoBtnClickedAction(Action<> action) { OnClick("AutoFightButton", std::move(action)); }
    void SetLockAutoBtnClickedAction(Action<> action) { OnClick("LockAutoFightButton", std::move(action)); }
};

}  // namespace wm
