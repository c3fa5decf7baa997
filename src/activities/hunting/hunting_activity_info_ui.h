#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// About the hunting activity that brings its own legendary pet.
class HuntingActivityInfoUI : public TBaseUI<HuntingActivityInfoUI> {
protected:
    void OnInitUICtrl() override;
};

}  // namespace wm
