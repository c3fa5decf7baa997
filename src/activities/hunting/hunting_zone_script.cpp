#include "activities/hunting/hunting_zone_ui.h"
#include "engine/script/script_class.h"

namespace wm {

// The challenge menu opens the hunting ground through the script library; the window asks for its day first.
WM_SCRIPT_CLASS(HuntingZoneUI) {
    type.Static("ShowUI", [] { HuntingZoneUI::ShowUI(); });
}

}  // namespace wm
