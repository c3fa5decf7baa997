/*
 * Keeps the two cameras that callers ask for in static handles, and searches again only when a
 * handle tests empty. The other functions hold no state: each passes its question or change
 * straight on to the GUI input, the windows' root or the button.
 */
#include "ui/ui_tool.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/gui_input.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"
#include "ui/framework/ui_mgr.h"

namespace wm {

Handle<Camera> UITool::GetUICamera() {
    static Handle<Camera> uiCamera;
    if (!uiCamera) {
        const std::uint32_t layer = Layers::MaskOf(Layers::FromName("UI"));
        // The first camera whose mask includes the layer wins, even if it draws other layers too.
        for (const Handle<Camera>& camera : Camera::All()) {
            if ((camera->cullingMask.bits & layer) != 0) {
                uiCamera = camera;
                break;
            }
        }
    }
    return uiCamera;
}

Handle<Camera> UITool::GetMainCamera() {
    static Handle<Camera> mainCamera;
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    return mainCamera;
}

bool UITool::IsPointerOverUIObject() {
    return GuiInput::Hovered() || GuiInput::IsPointerOverGui();
}

Vec3 UITool::GetUIRootPos(Vec3 worldPos) {
    const Handle<Node> root = UIMgr::Instance().UiRoot();
    const Vec3 offset = worldPos - root->Position();
    // Undoes the root's offset and scale, but no rotation: 30 units away under a scale of 0.5
    // becomes 60. Neither scale may be zero.
    return {offset.x / root->LocalScale().x, offset.y / root->LocalScale().y, 0};
}

void UITool::SetUIButton(Handle<Button> button, bool enabled) {
    button->SetState(enabled ? Button::State::Normal : Button::State::Disabled);
    button->SetTouchable(enabled);
}

}  // namespace wm
