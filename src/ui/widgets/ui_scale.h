#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace wm {

class Widget;

/// Keeps its node's scale equal to the size of a widget.
class UIScale : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    Handle<Widget> target;
    Vec2 mScale;
};

}  // namespace wm
