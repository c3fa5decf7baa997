#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class PetInfo;

/// Shows a pet of the team beside its list entry, and asks whether to send it out.
class FightPetSwitchUI : public TBaseUI<FightPetSwitchUI> {
public:
    void Show(Vec3 position, Ref<PetInfo> pet);

protected:
    void OnInitUICtrl() override;

private:
    void FitTo(int skillCount, float entryHeight);
    void Switch();

    Ref<PetInfo> petInfo;
    Handle<Button> switchButton;
};

}  // namespace wm
