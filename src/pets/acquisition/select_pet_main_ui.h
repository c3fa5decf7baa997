#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// The overlay over the starter stage: a button for each of the three starters.
class SelectPetMainUI : public TBaseUI<SelectPetMainUI> {
protected:
    void OnInitUICtrl() override;
};

}  // namespace wm
