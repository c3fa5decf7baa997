#pragma once

#include "engine/base/list.h"
#include "engine/scene/component.h"

namespace wm {

class Widget;

/// Says that the widget on its node has an opaque picture. While that widget is shown over the whole screen
/// at full strength, it hides everything drawn before it, and neither the GUI beneath it nor the scene is
/// drawn: their textures can then leave the driver.
class ScreenCover : public Component {
public:
    /// The widgets of the enabled covers.
    static const List<const Widget*>& Widgets();

    /// Whether `widget` hides the whole screen now.
    static bool Hides(const Widget& widget);

    void OnEnable() override;
    void OnDisable() override;

private:
    const Widget* widget = nullptr;
};

}  // namespace wm
