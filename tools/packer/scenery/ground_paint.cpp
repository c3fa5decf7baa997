/*
 * Paints the colours of the ground, one for each pixel of its texture. A `GroundPainter` samples
 * distances and noise on a coarse grid once, then blends its layers for each pixel, later ones
 * covering earlier ones. Shadows are a separate mask, made by sliding the triangles of the props
 * along the sun's ray. `PaintGround` multiplies the two, so the props must already stand in their
 * final places.
 */
#include "packer/scenery/ground_paint.h"

#include <array>

#include "engine/render/lighting.h"
#include "packer/art/noise.h"
#include "packer/art/raster.h"

namespace wm::art {
namespace {

constexpr int kPixels = 1024;
// Distances and broad tints change slowly, and are worked out for one pixel in so many.
constexpr int kCoarseStep = 5;
constexpr float kEdgeSoftness = 0.06f;
constexpr float kSlabSize = 0.85f;
constexpr float kKerbWidth = 0.3f;
constexpr glm::vec3 kShadowTint{0.73f, 0.77f, 0.88f};

// 1 inside an edge, 0 outside it.
float Inside(float distance, float softness = kEdgeSoftness) {
    // Exactly on the edge this is 0.5. The softness must be above 0, because smoothstep needs two
    // different edges.
    return 1 - glm::smoothstep(-softness, softness, distance);
}

// The corners are in cells of the mask. Covered places are set to 1, not added to, so overlapping
// triangles darken the ground only once.
void FillTriangle(Grid<float>& mask, std::array<glm::vec2, 3> corners) {
    const auto& [a, b, c] = corners;
    const glm::ivec2 low(glm::ceil(glm::min(a, glm::min(b, c))));
    const glm::ivec2 high(glm::max(a, glm::max(b, c)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const auto share = Barycentric(a, b, c, glm::vec2(x, y));
            if (!share) {
                return;
            }
            if (share->x >= 0 && share->y >= 0 && share->z >= 0) {
                mask.Corner({x, y}) = 1;
            }
        }
    }
}

Grid<float> Blurred(const Grid<float>& mask, glm::ivec2 along) {
    return {mask.Cells(), [&](glm::vec2 uv) {
                const glm::ivec2 at(uv * static_cast<float>(mask.Cells()) + 0.5f);
                return (mask.Corner(at - along * 2) + mask.Corner(at + along * 2)) * 0.1f +
                       (mask.Corner(at - along) + mask.Corner(at + along)) * 0.25f + mask.Corner(at) * 0.3f;
            }};
}

// Every scene keeps the engine's usual sun.
Grid<float> CastShadows(const Terrain& terrain, const std::vector<Prop>& props, int cells) {
    const glm::vec3 ray = Turn({LightSettings().sunAngles, 0}) * glm::vec3(0, 0, 1);
    Grid<float> mask(cells, [](glm::vec2) { return 0.0f; });
    for (const Prop& prop : props) {
        if (prop.isBackdrop) {
            continue;
        }
        const auto project = [&](size_t index) {
            const glm::vec3 point = prop.shape.vertices[prop.shape.indices[index]].position;
            // Slides the vertex along the ray down to the height of the prop's foot: 2 above it,
            // with a ray.y of -0.5, takes 4 lengths of the ray. Vertices below the foot stay where
            // they are.
            const glm::vec3 landed = point + ray * std::max(point.y - prop.position.y, 0.0f) / -ray.y;
            return terrain.UvAt({landed.x, landed.z}) * static_cast<float>(cells);
        };
        for (size_t i = 0; i < prop.shape.indices.size(); i += 3) {
            FillTriangle(mask, {project(i), project(i + 1), project(i + 2)});
        }
    }
    // A pass along each axis gives the same result as a 5 by 5 blur, with 10 reads a pixel in
    // place of 25.
    return Blurred(Blurred(mask, {1, 0}), {0, 1});
}

class GroundPainter {
public:
    GroundPainter(const Element& landscape, const Palette& palette, const Terrain& terrain, int cells)
        : terrain(terrain),
          grass(palette.Get("grass", landscape)),
          sunnyGrass(palette.Get("sunnyGrass", landscape)),
          deepGrass(palette.Get("deepGrass", landscape)),
          road(palette.Get("road", landscape)),
          slab(palette.Get("slab", landscape)),
          sand(palette.Get("sand", landscape)),
          bed(palette.Get("bed", landscape)),
          distances(cells, [this](glm::vec2 uv) { return DistancesAt(uv); }),
          patches(cells, [this](glm::vec2 uv) { return PatchesAt(uv); }) {}

    glm::vec3 At(glm::vec2 uv) const {
        const glm::vec4 distance = distances.At(uv);
        const glm::vec3 patch = patches.At(uv);
        // Fine noise shifts the distances, which makes the edges of thickets, roads and shores
        // ragged. Paving is left out and keeps a clean edge.
        const float fray = patch.z * 0.16f;
        glm::vec3 color = glm::mix(grass, sunnyGrass, glm::smoothstep(-0.5f, 0.6f, patch.x));
        color *= 1 - 0.045f * Inside(patch.y + 0.25f + fray, 0.03f);
        color = glm::mix(color, deepGrass, Inside(distance[kThicket] + fray, 0.25f));
        color = Lay(color, road * (1 + 0.025f * patch.y), distance[kRoad] + fray);
        // Sand reaches 0.55 beyond the water's edge. The bed starts to show at the edge itself and
        // covers the sand fully 1.4 inside it.
        color = Lay(color, sand, distance[kWater] - 0.55f + fray);
        color = glm::mix(color, bed, Inside(distance[kWater] + 0.7f, 0.7f));
        if (distance[kPaving] < kEdgeSoftness) {
            color = glm::mix(color, Slabs(terrain.PointAt(uv), distance[kPaving]), Inside(distance[kPaving]));
        }
        return color;
    }

private:
    // The order must match the components that `DistancesAt` returns.
    enum Layer : int { kRoad, kPaving, kWater, kThicket };

    glm::vec4 DistancesAt(glm::vec2 uv) const {
        const glm::vec2 point = terrain.PointAt(uv);
        return {terrain.roads.Distance(point), terrain.paving.Distance(point), terrain.water.Distance(point),
                terrain.thickets.Distance(point)};
    }

    // Broad, middling and fine noise.
    glm::vec3 PatchesAt(glm::vec2 uv) const {
        const glm::vec3 point(terrain.PointAt(uv), 0.5f);
        return {Noise(point / 7.0f, 3), Noise(point / 2.1f, 4), Noise(point / 0.7f, 5)};
    }

    // Bare earth, a little darker along its edge, in a lip of darker turf.
    static glm::vec3 Lay(glm::vec3 turf, glm::vec3 earth, float distance) {
        // The turf is darkest at the edge and back to its own colour 0.3 outside it. The earth
        // gains its full brightness 0.55 inside.
        return glm::mix(turf * (1 - 0.08f * Inside(distance - 0.15f, 0.15f)),
                        earth * (0.94f + 0.06f * Inside(distance + 0.3f, 0.25f)), Inside(distance));
    }

    glm::vec3 Slabs(glm::vec2 point, float distance) const {
        glm::vec2 place = point / kSlabSize;
        // Shifts each row by half a slab against the one before, as in brickwork.
        place.x += std::floor(place.y) / 2;
        const glm::ivec2 cell(glm::floor(place));
        const float shade =
            0.95f + 0.09f * Scatter(static_cast<uint32_t>(cell.x), static_cast<uint32_t>(cell.y));
        // Distance to a square with rounded corners, in slabs. Its half width is 0.28 + 0.18 =
        // 0.46, which leaves a joint of 0.08 between neighbours.
        const float joint = glm::length(glm::max(glm::abs(glm::fract(place) - 0.5f) - 0.28f, 0.0f)) - 0.18f;
        const glm::vec3 paved = slab * glm::mix(0.86f, shade, Inside(joint));
        return glm::mix(slab * 0.84f, paved, Inside(distance + kKerbWidth));
    }

    // Must stay declared above `distances` and `patches`, whose samplers already read it while the
    // constructor runs.
    const Terrain& terrain;
    glm::vec3 grass;
    glm::vec3 sunnyGrass;
    glm::vec3 deepGrass;
    glm::vec3 road;
    glm::vec3 slab;
    glm::vec3 sand;
    glm::vec3 bed;
    Grid<glm::vec4> distances;
    Grid<glm::vec3> patches;
};

}  // namespace

Grid<glm::vec3> PaintGround(const Element& landscape, const Palette& palette, const Terrain& terrain,
                            const std::vector<Prop>& props) {
    constexpr int kCells = kPixels - 1;
    // 1023 / 5 gives 204 coarse cells, and `Grid::At` blends between their corners. Shadows have
    // sharper edges and use the full 1023.
    const GroundPainter painter(landscape, palette, terrain, kCells / kCoarseStep);
    const Grid<float> shadows = CastShadows(terrain, props, kCells);
    return {kCells, [&](glm::vec2 uv) {
                return glm::min(painter.At(uv) * glm::mix(glm::vec3(1), kShadowTint, shadows.At(uv)), 1.0f);
            }};
}

}  // namespace wm::art
