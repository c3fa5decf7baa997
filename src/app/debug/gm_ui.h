#pragma once

#include <string>

#include "app/debug/gm_grid_item.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class InputField;

/// The game master's console: a command line and a grid of presets. It opens only by name.
class GMUI : public TBaseUI<GMUI> {
public:
    /// Carries out a line that is one of the client's own shortcuts. False for any other.
    static bool CheckLocalGM(const std::string& line);

protected:
    void OnInitUICtrl() override;
    void OnAfterOpen() override;

private:
    void AddPresets();
    void OnSend();

    Handle<InputField> gmInput;
    Ref<UIGridTemplate<int, GMGridItem>> gmGrid;
};

}  // namespace wm
