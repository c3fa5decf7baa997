#pragma once

#include "packer/scenery/grid.h"
#include "packer/scenery/region.h"

namespace wm::art {

constexpr float kWaterLevel = -0.3f;

// The lie of the land: a playing field at about height 0, with hills all around it. The mesh and the texture
// share one sheet, which is even over the core and stretches beyond it to reach far at little cost.
class Terrain {
public:
    explicit Terrain(const Element& landscape);

    glm::vec2 PointAt(glm::vec2 uv) const;
    glm::vec2 UvAt(glm::vec2 point) const;
    // From the origin to the edge of the sheet.
    float Reach() const { return PointAt({1, 1}).x; }

    float Height(glm::vec2 point) const { return heights.At(UvAt(point)); }
    float DistanceFromField(glm::vec2 point) const { return DistanceOutside(field, point); }

    Shape Ground() const;
    // Level, and hidden by the ground wherever that is higher.
    Shape WaterSurface() const;

    Region roads;
    Region paving;
    Region water;
    Region thickets;

private:
    float Sculpt(glm::vec2 point) const;
    Shape Drape(const std::function<float(glm::vec2 uv)>& heightAt) const;

    float core;
    float rolling;
    float hills;
    Outline field;
    Grid<float> heights;
};

}  // namespace wm::art
