#pragma once

#include "packer/scenery/props.h"

namespace wm::art {

// The colours of the terrain's sheet: grass, roads, paving and shores, under the shadows of the props.
Grid<glm::vec3> PaintGround(const Element& landscape, const Palette& palette, const Terrain& terrain,
                            const std::vector<Prop>& props);

}  // namespace wm::art
