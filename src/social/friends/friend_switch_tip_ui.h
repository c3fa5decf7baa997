#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// A short note over the friend activities, gone at a tap.
class FriendSwitchTipUI : public TBaseUI<FriendSwitchTipUI> {
public:
    /// An empty tip shows nothing.
    void ShowUI(const std::string& tip);

protected:
    void InitLocalLanguage() override;

private:
    Handle<Label> tipLabel;
};

}  // namespace wm
