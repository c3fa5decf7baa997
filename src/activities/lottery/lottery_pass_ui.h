#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// One button that skips the running draw show.
class LotteryPassUI : public TBaseUI<LotteryPassUI> {
protected:
    void OnInitUICtrl() override;
};

}  // namespace wm
