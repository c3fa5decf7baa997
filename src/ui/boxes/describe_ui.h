#pragma once

#include <string>

#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;

/// A bubble that describes a button for as long as that is held.
class DescribeUI : public TBaseUI<DescribeUI> {
public:
    void Show(const std::string& text, Vec3 worldPosition);

    /// Replaces the button's press and release handlers.
    void SetPressEvent(Handle<Button> button, const std::string& text);

protected:
    void OnInitUICtrl() override;

private:
    Handle<Label> contentLabel;
};

}  // namespace wm
