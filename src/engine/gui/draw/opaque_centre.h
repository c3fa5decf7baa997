#pragma once

#include "engine/scene/component.h"

namespace wm {

/// Says that the centre of the sliced picture of the widget on its node is opaque. While that widget is drawn
/// at full strength and square to the screen, a large quad drawn before it in its panel leaves out what the
/// centre hides.
class OpaqueCentre : public Component {};

}  // namespace wm
