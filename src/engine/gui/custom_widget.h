#pragma once

#include "engine/gui/widget.h"

namespace wm {

struct GuiDrawContext {
    /// From the GUI's world space to clip space; orthographic, looking along +z, `kDepthRange` either way.
    Mat4 viewProjection;

    /// What the panels leave visible, in screen pixels. The scissor is already set to it.
    Rect clipPixels;

    /// The widget's final alpha.
    float alpha = 1;

    static constexpr float kDepthRange = 4000;
};

/// A widget that issues its own draw calls at its place in the order: particles or a model in a window.
class CustomWidget : public Widget {
public:
    WM_COMPONENT_KIND(CustomWidget, Widget, kCustomWidget);

    /// May change any GL state but the target and the viewport. The depth buffer holds leftovers.
    virtual void Draw(const GuiDrawContext& context) = 0;
};

}  // namespace wm
