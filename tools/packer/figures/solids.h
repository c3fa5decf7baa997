#pragma once

#include "packer/art/shape.h"
#include "packer/figures/library.h"

namespace wm::art {

// The element's `at`, `turn` and `scale`.
glm::mat4 PlacementOf(const Element& element);

bool IsSolid(const Element& element);
// The painted shape of a <Ball>, <Tube>, <Lathe> or <Fin>, before its placement.
Shape BuildSolid(const Element& element, const Palette& palette);

}  // namespace wm::art
