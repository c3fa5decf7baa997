#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Button;
class Camera;

/// The GUI has no camera of its own: `GuiSpace` converts between it and the screen.
class UITool {
public:
    static Handle<Camera> GetMainCamera();
    static bool IsPointerOverUIObject();

    /// A point of the GUI's world in the space of the windows' root.
    static Vec3 GetUIRootPos(Vec3 worldPos);

    /// Disabled, it is grey and touches pass through it.
    static void SetUIButton(Handle<Button> button, bool enabled);
};

}  // namespace wm
