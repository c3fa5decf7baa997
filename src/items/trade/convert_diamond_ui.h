#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class Label;

/// Turns all the lottery tokens held into diamonds.
class ConvertDiamondUI : public TBaseUI<ConvertDiamondUI> {
public:
    void Refresh();
    void OnTokenConvertSuccess(std::uint32_t /*diamonds*/) { Refresh(); }

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnConfirm();

    Handle<Label> yaojiangquanValue;
    Handle<Label> diamondValue;
};

}  // namespace wm
