#pragma once

#include "engine/scene/component.h"

namespace wm {

/// What has a place in the GUI's order of drawing and hit-testing: a panel, a widget or an event listener.
/// An override of one of these hooks calls its base's.
class GuiElement : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnFieldsChanged() override;

protected:
    void MarkOrderChanged() const;
};

}  // namespace wm
