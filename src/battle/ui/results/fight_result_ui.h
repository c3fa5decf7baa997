#pragma once

#include "ui/framework/base_ui.h"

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

    Ref<MSG::FightFinished> fightFinished;
    Ref<FightResultFailedUI> failedUI;
    Ref<FightResultSuccessUI> successUI;
};

}  // namespace wm
