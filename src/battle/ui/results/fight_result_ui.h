#pragma once

#include "pets/info/pet_info_module.h"
#include "ui/framework/base_ui.h"
#include "world/game_stage.h"

namespace MSG {
struct FightFinished;
}

namespace wm {

class FightResultFailedUI;
class FightResultSuccessUI;

/// Closes a battle with its victory or defeat, and leads back to the world.
class FightResultUI : public TBaseUI<FightResultUI> {
public:
    /// The fighting pet's experience is shown first. A win without rewards goes straight back to the world.
    void ShowUI(Ref<MSG::FightFinished> finished);

protected:
    void OnInitUICtrl() override;
    void OnAfterClose() override;

private:
    void ShowResult();
    void HidePanels();
    void Next();

    /// Back to the world, where the pet window opens on that page.
    void OpenStronger(ePetUITabType page);
    void OnWorldReached(eGameStage current, eGameStage last);

    Ref<MSG::FightFinished> fightFinished;
    Ref<FightResultFailedUI> failedUI;
    Ref<FightResultSuccessUI> successUI;
    ePetUITabType strongerPage = ePetUITabType::ePUITT_BaseInfo;
};

}  // namespace wm
