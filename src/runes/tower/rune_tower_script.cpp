#include "engine/script/script_class.h"
#include "runes/tower/rune_tower_ui.h"

namespace wm {

// The challenge menu reaches the tower through the script library.
WM_SCRIPT_CLASS(RuneTowerUI) {
    type.Method("ShowUI", &RuneTowerUI::ShowUI);
}

}  // namespace wm
