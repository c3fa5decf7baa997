#pragma once

#include "ui/framework/base_ui.h"

namespace wm {

class ScrollView;

/// The hunting ground's rules, to scroll through.
class HuntingInfoUI : public TBaseUI<HuntingInfoUI> {
protected:
    void OnInitUICtrl() override;
    void OnAfterOpen() override;

private:
    Handle<ScrollView> scrollView;
};

}  // namespace wm
