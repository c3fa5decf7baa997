/*
 * Exposes the pet-select window to scripts, which hand it a selector, redraw it, read the choice
 * and close it.
 */
#include "engine/script/script_class.h"
#include "pets/select/common_pet_select_ui.h"

namespace wm {

WM_SCRIPT_CLASS(CommonPetSelectUI) {
    type.Method("Show", &CommonPetSelectUI::Show);
    type.Method("Refresh", &CommonPetSelectUI::Refresh);
    type.Method("SelectAll", &CommonPetSelectUI::SelectAll);
    // Read the ids before closing, since OnPreClose() empties them.
    type.Method("SelectedPetObjIds", [](CommonPetSelectUI& window) { return window.SelectedPetObjIds(); });
    type.Method("Close", [](CommonPetSelectUI& window) { window.SetVisible(false); });
}

}  // namespace wm
