#pragma once

#include "battle/fight_enums.h"
#include "ui/framework/base_ui.h"

namespace wm {

class FightPetInfoContainer;

/// The hunt's speed button.
class FightHuntingTopLeftWidget : public UIView {
public:
    explicit FightHuntingTopLeftWidget(Handle<Node> node);

    void SetSpeed(int addSpeed, bool isSave);
    void Reset() { SetSpeed(1, false); }
    void OnSystemFunctionUpdateAction();

private:
    int speedLevel = 1;
};

/// Mud, bait, ball and running away.
class FightHuntingBottomWidget : public UIView {
public:
    explicit FightHuntingBottomWidget(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void SetRunAwayButtonVisible(bool visible) { BindNode("RunAwayButton")->SetActive(visible); }
};

/// Takes the place of `FightUI` in a hunt, where the player has no pet on the field.
class FightHuntingUI : public TBaseUI<FightHuntingUI> {
public:
    void Init() override;
    void Release() override;

    void RefreshUI();
    void SetExcepPetInfoVisible(bool value) { bottomContainer->SetVisible(value); }
    void SetPetInfoVisible(bool value);
    void SetBallBackButtonVisible(bool value) { BindNode("BallBackButton")->SetActive(value); }

protected:
    void OnInitUICtrl() override;

private:
    bool IsInCharge();
    void OnPreStartFightAction();
    void OnReadyUseCommandAction();
    void OnSwitchRoomState(eFightRoomState state);
    void OnEndFightAction() { SetVisible(false); }

    Ref<FightHuntingTopLeftWidget> topLeftContainer;
    Ref<FightHuntingBottomWidget> bottomContainer;
    Ref<FightPetInfoContainer> petInfoContainer;
};

}  // namespace wm
