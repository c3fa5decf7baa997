#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// The purchase of another incubator slot. Nothing is sent: every button only closes it.
class BuyIncubatorUI : public TBaseUI<BuyIncubatorUI> {
protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
};

}  // namespace wm
