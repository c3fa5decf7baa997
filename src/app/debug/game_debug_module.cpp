/*
 * Draws an open page as a column of buttons, where each DebugFunc call draws one row, runs its
 * action on a click and moves posY down.
 */
#include "app/debug/game_debug_module.h"

#include "app/debug/game_debug_mgr.h"
#include "engine/base/text.h"
#include "engine/gui/controls/debug_gui.h"

namespace wm {

std::string IGameDebugModule::GetMenuName() const {
    return ReplaceAll(ToLower(TypeName(typeid(*this))), "debug", "");
}

void IGameDebugModule::DrawGUI() {
    if (!isOpen) {
        return;
    }
    // Every pass starts again at the top; otherwise the rows would wander down the screen.
    posY = 0;
    DrawBaseGUI();
    DrawFuncGUI();
}

void IGameDebugModule::DrawBaseGUI() {
    DebugFunc("back main menu", [this] {
        isOpen = false;
        GameDebugMgr::Instance().SetIsOpen(true);
    });
}

void IGameDebugModule::DebugFunc(std::string_view funcName, const Action<>& action) {
    if (DebugGui::Button(GameDebugMgr::UI_POSX, posY, GameDebugMgr::UI_WIDTH, GameDebugMgr::UI_HEIGHT,
                         funcName)) {
        action();
    }
    posY += GameDebugMgr::UI_HEIGHT;
}

}  // namespace wm
