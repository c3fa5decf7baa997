/*
 * A click on PassButton runs the action last set, if there is one.
 */
#include "pets/acquisition/hatch_egg_pass_ui.h"

namespace wm {

WM_WINDOW(HatchEggPassUI);

void HatchEggPassUI::OnInitUICtrl() {
    OnClick("PassButton", [this] {
        if (onPassAction) {
            onPassAction();
        }
    });
}

}  // namespace wm
