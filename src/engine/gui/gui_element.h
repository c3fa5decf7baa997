#pragma once

#include "engine/scene/component.h"

namespace wm {

/// What has a place in the GUI's order of drawing and hit-testing: a panel, a widget or an event listener.
/// The order follows their switches by `Node::KindSwitchVersion`, so a class that needs no switch hook of its
/// own switches quietly. An override of one of these hooks calls its base's.
class GuiElement : public Component {
public:
    void OnParentChanged() override;
    void OnFieldsChanged() override;

protected:
    void MarkOrderChanged() const;
};

}  // namespace wm
