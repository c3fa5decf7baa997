#pragma once

#include "packer/art/shape.h"

namespace wm::art {

// Presses a flat shape onto a surface, as a sticker. `flat` lies in the xy plane of `frame`, and is moved
// along that frame's z until it floats `lift` above the outermost part of the surface, whose normals and
// skin weights it takes. Throws when a point misses the surface.
Shape Decal(Shape flat, const glm::mat4& frame, const Shape& surface, float lift);

}  // namespace wm::art
