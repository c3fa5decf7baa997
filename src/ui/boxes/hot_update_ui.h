#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"

namespace wm {

class Button;
class Label;

/// Says how much the update will download, and starts it or quits.
class HotUpdateUI : public TBaseUI<HotUpdateUI> {
public:
    /// With nothing to download it neither opens nor runs the action.
    void ShowABSize(std::int64_t byteSize, Action<> onOkAction);

protected:
    void OnInitUICtrl() override;

private:
    void Arrange(bool advisesWifi);
    void OnOk();

    Handle<Label> downSizeLabel;
    Handle<Label> wifiLabel;
    Handle<Button> noButton;
    Handle<Button> okButton;
    Action<> okAction;
};

}  // namespace wm
