#pragma once

#include <vector>

#include "packer/figures/library.h"
#include "packer/scenery/terrain.h"

namespace wm::art {

// A piece of the library where it stands.
struct Prop {
    // The alpha of a vertex is 1 less how much it sways.
    Shape shape;
    glm::vec3 position{0};
    // The ground that nobody can enter; empty for what is walked through.
    Outline footprint;
    // A surface that is walked on, as a bridge has.
    Shape deck;
    // Clouds and far mountains: unlit, clear of the fog, and without a shadow.
    bool isBackdrop = false;
};

// Follows the landscape's <Put>, <Row> and <Scatter> elements, in their order.
std::vector<Prop> PlaceProps(const Element& landscape, const Library& library, const Terrain& terrain);

}  // namespace wm::art
