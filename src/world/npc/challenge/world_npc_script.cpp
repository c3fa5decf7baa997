#include "engine/script/script_class.h"
#include "world/npc/challenge/world_npc_new_ui.h"

namespace wm {

// The challenge menu reaches the trainers' window through the script library.
WM_SCRIPT_CLASS(WorldNpcNewUI) {
    type.Method("ShowByCurrentMap", &WorldNpcNewUI::ShowByCurrentMap);
}

}  // namespace wm
