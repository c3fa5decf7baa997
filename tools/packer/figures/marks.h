#pragma once

#include <vector>

#include "packer/art/shape.h"
#include "packer/figures/library.h"

namespace wm::art {

bool IsMark(const Element& element);

// An <Eye>, <Spot> or <Line> pressed onto `surface`. `space` has its origin in the middle of the surface.
Shape BuildMark(const Element& element, const Palette& palette, const glm::mat4& space, const Shape& surface);

}  // namespace wm::art
