#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// The long description of an activity, as the server wrote it.
class ActivityDescUI : public TBaseUI<ActivityDescUI> {
public:
    void Show(const std::string& text);

protected:
    void OnInitUICtrl() override;

private:
    Handle<Label> descLabel;
};

}  // namespace wm
