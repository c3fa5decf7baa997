/*
 * Registers three MainSceneUIMgr methods under the names that scripts call, so changing a string
 * breaks scripts that use it.
 */
#include "engine/script/script_class.h"
#include "ui/hud/main_scene_ui_mgr.h"

namespace wm {

WM_SCRIPT_CLASS(MainSceneUIMgr) {
    type.Method("RegMainSceneUICheck", &MainSceneUIMgr::RegMainSceneUICheck);
    type.Method("UnRegMainSceneUICheck", &MainSceneUIMgr::UnRegMainSceneUICheck);
    type.Method("IsMainSceneUIVisible", &MainSceneUIMgr::IsMainSceneUIVisible);
}

}  // namespace wm
