#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

/// The menu of things to do with friends: training, cultivation and exploring.
class FriendInteractMainUI : public TBaseUI<FriendInteractMainUI> {
protected:
    void InitLocalLanguage() override;
};

}  // namespace wm
