#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// The end of cultivating together.
class FriendCultivationResultUI : public TBaseUI<FriendCultivationResultUI> {
protected:
    void OnInitUICtrl() override;
};

}  // namespace wm
