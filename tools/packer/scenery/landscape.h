#pragma once

#include "packer/art/model.h"
#include "packer/art/raster.h"
#include "packer/scenery/props.h"

namespace wm {
struct NavGeometry;
}

namespace wm::art {

// Everything that is made from one <Landscape>; docs/art.md explains the file.
class Landscape {
public:
    Landscape(const Element& source, const Library& library);

    // The ground, the backdrop, and the props merged into a few blocks that can be culled.
    Model Scenery() const;
    Model Water() const;
    NavGeometry Walkable() const;
    // The square of that width around the origin, with north at the top.
    Picture Map(float span) const;

private:
    Shape WaterShape() const;

    Palette palette;
    glm::vec4 waterColor;
    Terrain terrain;
    std::vector<Prop> props;
    Grid<glm::vec3> groundColors;
};

}  // namespace wm::art
