#pragma once

#include <vector>

#include "packer/art/primitives.h"
#include "packer/figures/element.h"

// Scenery is laid out in the game's own coordinates: a point on the ground is (x, z), east and north.
namespace wm::art {

// Ground covered by brush strokes of changing width: roads, water, thickets.
class Region {
public:
    // The element's `path` of "x z radius" points, rounded off. A single point is a disc.
    void Add(const Element& element);

    // How far outside a point is, negative inside. Distances beyond a few metres all read the same.
    float Distance(glm::vec2 point) const;

    glm::vec2 Min() const { return min; }
    glm::vec2 Max() const { return max; }

private:
    struct Stroke {
        glm::vec3 from;
        glm::vec3 to;
    };

    std::vector<Stroke> strokes;
    glm::vec2 min{0};
    glm::vec2 max{0};
};

// How far outside a polygon a point is, negative inside.
float DistanceOutside(const Outline& polygon, glm::vec2 point);

}  // namespace wm::art
