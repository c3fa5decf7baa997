#pragma once

#include "ui/framework/ui_view.h"

namespace wm {

/// A piece of a HUD window that is shown and hidden by itself.
class HudPart : public UIView {
public:
    using UIView::UIView;

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    bool IsVisible() const { return parentGO->ActiveSelf(); }
    void SetLocalPosition(float x, float y, float z) { parentGO->SetLocalPosition({x, y, z}); }
};

}  // namespace wm
