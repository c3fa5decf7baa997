#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Button;
class Camera;

/// The windows have no camera of their own: `GuiSpace` converts between them and the screen.
class UITool {
public:
    /// The camera that draws the layer "UI", kept until it is destroyed; empty when there is none.
    static Handle<Camera> GetUICamera();
    static Handle<Camera> GetMainCamera();
    static bool IsPointerOverUIObject();

    /// A point of the GUI's world in the space of the windows' root.
    static Vec3 GetUIRootPos(Vec3 worldPos);

    /// Disabled, it is grey and touches pass through it.
    static void SetUIButton(Handle<Button> button, bool enabled);
};

}  // namespace wm
