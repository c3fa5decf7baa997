#pragma once

#include "engine/gui/custom_widget.h"

namespace wm {

/// Draws the renderer of its node as part of a window. The renderer adds it.
class RendererWidget : public CustomWidget {
public:
    void Draw(const GuiDrawContext& context) override;
};

}  // namespace wm
