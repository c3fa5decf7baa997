#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class Label;
class ProgressBar;
class Sprite;

/// The own player's corner of the HUD. It follows its events whether it is shown or not.
class PlayerHeadUI : public TBaseUI<PlayerHeadUI> {
public:
    void Init() override;
    void Release() override;

    void OnVipChangeAction();

protected:
    void OnInitUICtrl() override;

private:
    void onPlayerInfoChangeAction();
    void OnTeamPetInfoSyncAction();

    Handle<Sprite> playerHeadSprite;
    Handle<Label> lvLabel;
    Handle<ProgressBar> expProgress;
    Handle<Label> expNumLabel;
    Handle<Label> roleNameLabel;
    Handle<Sprite> vipNumSprite1;
    Handle<Sprite> vipNumSprite2;
    Handle<Label> roleFightPowerLabel;
};

}  // namespace wm
