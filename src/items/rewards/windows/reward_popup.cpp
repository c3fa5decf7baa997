/*
 * Shows a window at once, or hands it to MainSceneOpenUIMgr to open later.
 */
#include "items/rewards/windows/reward_popup.h"

#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {

void OpenOrQueue(BaseUI& window, bool immediatelyOpen) {
    if (immediatelyOpen) {
        window.SetVisible(true);
    } else {
        MainSceneOpenUIMgr::Instance().OpenUI(&window);
    }
}

}  // namespace wm
