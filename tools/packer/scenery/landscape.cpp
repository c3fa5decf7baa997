/*
 * Turns one landscape element into what is made from it: models of scenery and water, geometry for
 * navigation, and a map picture. The constructor does the shared work once, placing the props on
 * the terrain and painting the ground beneath them. The other methods only read those results, so
 * they can be called in any order.
 */
#include "packer/scenery/landscape.h"

#include "engine/nav/nav_baker.h"
#include "packer/scenery/ground_paint.h"

namespace wm::art {
namespace {

constexpr float kBlockSize = 20;
constexpr int kBlocksFromCentre = 2;
constexpr float kWalkCell = 0.5f;
constexpr float kLowestWalkable = -0.14f;
constexpr int kMapPixels = 1536;
constexpr int kMapGroundCells = 512;

// The engine mirrors a model as it loads it.
void AddMesh(Model& model, const std::string& name, Shape shape, Material material) {
    if (!shape.indices.empty()) {
        ModelNode& node = model.nodes[static_cast<size_t>(model.Add(name))];
        node.shape = std::move(shape.MirrorX());
        node.material = std::move(material);
    }
}

std::string EncodeTexture(const Grid<glm::vec3>& colors) {
    Picture picture{colors.Cells() + 1, colors.Cells() + 1, {}};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Adding 0.5 rounds to the nearest level when the fraction is cut off. Colours must
            // not exceed 1, which `PaintGround` ensures.
            picture.pixels.emplace_back(glm::vec4(colors.Corner({x, y}), 1) * 255.0f + 0.5f);
        }
    }
    return picture.EncodePng();
}

// Props beyond the outer blocks are clamped into them, so there are at most 5 by 5 names, with one
// digit for each axis. A prop at x = 33, z = -9 is in block 2, 0, and its name is "Props42".
std::string BlockOf(const Prop& prop) {
    const glm::ivec3 block =
        glm::clamp(glm::ivec3(glm::round(prop.position / kBlockSize)), -kBlocksFromCentre, kBlocksFromCentre);
    return "Props" + std::to_string(block.x + kBlocksFromCentre) +
           std::to_string(block.z + kBlocksFromCentre);
}

}  // namespace

Landscape::Landscape(const Element& source, const Library& library)
    : palette(library.ColorsOf(source)),
      waterColor(palette.Get("water", source)),
      terrain(source),
      props(PlaceProps(source, library, terrain)),
      groundColors(PaintGround(source, palette, terrain, props)) {}

Model Landscape::Scenery() const {
    std::map<std::string, Shape> blocks;
    Shape backdrop;
    for (const Prop& prop : props) {
        (prop.isBackdrop ? backdrop : blocks[BlockOf(prop)]).Append(prop.shape);
    }
    Model model;
    for (const auto& [name, shape] : blocks) {
        AddMesh(model, name, shape, {.name = "Props", .extras = {{"shader", "Foliage"}, {"_Sway", "0.09"}}});
    }
    AddMesh(model, "Ground", terrain.Ground(), {.name = "Ground", .texture = EncodeTexture(groundColors)});
    AddMesh(model, "Backdrop", backdrop,
            {.name = "Backdrop", .extras = {{"shader", "Unlit"}, {"fog", "false"}}});
    return model;
}

Shape Landscape::WaterShape() const {
    return terrain.WaterSurface().Paint(waterColor);
}

Model Landscape::Water() const {
    Model model;
    AddMesh(model, "Surface", WaterShape(),
            {.name = "Water", .isTransparent = true, .extras = {{"shader", "Water"}, {"_Sway", "0.025"}}});
    return model;
}

// Whole cells are kept or dropped by their middle point. Each kept cell adds two triangles as six
// plain positions, without indices.
NavGeometry Landscape::Walkable() const {
    NavGeometry geometry;
    const float reach = std::floor(terrain.Reach());
    for (float z = -reach; z < reach; z += kWalkCell) {
        for (float x = -reach; x < reach; x += kWalkCell) {
            const glm::vec2 middle = glm::vec2(x, z) + kWalkCell / 2;
            if (terrain.DistanceFromField(middle) > 0 || terrain.Height(middle) < kLowestWalkable) {
                continue;
            }
            for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                const glm::vec2 point = glm::vec2(x, z) + corner * kWalkCell;
                geometry.ground.emplace_back(point.x, terrain.Height(point), point.y);
            }
        }
    }
    for (const Prop& prop : props) {
        // Decks are added whatever the terrain below them is like, so a bridge can be walked on
        // over water that is too deep.
        for (const uint32_t index : prop.deck.indices) {
            geometry.ground.push_back(prop.deck.vertices[index].position);
        }
        if (!prop.footprint.empty()) {
            geometry.blockedAreas.push_back(prop.footprint);
        }
    }
    return geometry;
}

Picture Landscape::Map(float span) const {
    // The sheet lies in map axes: x is east, y is north and z is height.
    Shape shape = Sheet(kMapGroundCells, kMapGroundCells, [&](glm::vec2 uv) {
        const glm::vec2 point = (uv - 0.5f) * span;
        return glm::vec3(point, terrain.Height(point));
    });
    shape.Paint([&](const Vertex& at) { return glm::vec4(groundColors.At(terrain.UvAt(at.position)), 1); });
    Shape standing = WaterShape();
    for (const Prop& prop : props) {
        if (!prop.isBackdrop) {
            standing.Append(prop.shape);
        }
    }
    // Swaps y and z, which brings the water and props from the scene's axes, where y is up, into
    // those of the sheet.
    const glm::mat4 northUp(glm::mat3(1, 0, 0, 0, 0, 1, 0, 1, 0));
    return Draw(shape.Append(standing.Transform(northUp)), {.pixels = kMapPixels, .span = span});
}

}  // namespace wm::art
