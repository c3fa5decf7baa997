/*
 * Derives the panel's column from the screen: 1000 by 800 pixels give a left edge of 850 and rows
 * 50 high.
 */
#include "app/debug/game_debug_mgr.h"

#include "engine/base/checked.h"
#include "engine/platform/screen.h"

namespace wm {

WM_COMPONENT(GameDebugMgr);

void GameDebugMgr::Start() {
    constexpr float kColumnShare = 0.15F;
    constexpr int kRowsPerScreen = 16;
    UI_POSX = Screen::Width() - Truncate(Screen::Size().x * kColumnShare);
    UI_HEIGHT = Screen::Height() / kRowsPerScreen;
}

}  // namespace wm
