#pragma once

#include <vector>

#include "packer/figures/figure.h"

namespace wm::art {

// The clips of the body plan that `user` names in its "plan", on the nodes of the figure's skeleton.
// Distances in a plan are multiples of `size`, so that one plan fits large and small figures.
std::vector<Clip> BuildClips(const Figure& figure, float size, const Element& user, const Library& library);

}  // namespace wm::art
