/*
 * Builds a height map for a landscape and cuts ground and water meshes from it. The constructor
 * reads the settings, the field and the regions, then fills a grid by sculpting a height for each
 * sheet position, and both meshes and later height queries read that grid. PointAt turns sheet
 * positions into metres and UvAt turns them back, so a change to one needs the matching change in
 * the other.
 */
#include "packer/scenery/terrain.h"

#include <algorithm>

#include "packer/art/noise.h"

namespace wm::art {
namespace {

// The share of the sheet's width that the core takes, and how far the rest is stretched, in metres.
constexpr float kCoreShare = 0.78f;
constexpr float kStretch = 36;
constexpr float kCellSize = 1;
constexpr float kBedLevel = -0.95f;
constexpr float kSwellSize = 8;
constexpr float kHillSize = 15;
// The follow camera looks north, and must stay above the hills behind it.
constexpr float kSouthernHillShare = 0.12f;

float Wave(glm::vec2 point, float size, uint32_t seed) {
    return Noise(glm::vec3(point / size, 0.5f), seed);
}

}  // namespace

Terrain::Terrain(const Element& landscape)
    : core(landscape.Number("core", 28)),
      rolling(landscape.Number("rolling", 0)),
      hills(landscape.Number("hills", 7)) {
    const std::vector<glm::vec4> corners = landscape.Rows("field", 2);
    field.assign(corners.begin(), corners.end());
    if (field.size() < 3 || core < kCellSize) {
        landscape.Fail("needs a \"core\", and a \"field\" of three or more corners");
    }
    const std::map<std::string, Region*> regions = {
        {"Road", &roads}, {"Paving", &paving}, {"Water", &water}, {"Thicket", &thickets}};
    for (const Element& child : landscape.children) {
        if (regions.contains(child.tag)) {
            regions.at(child.tag)->Add(child);
        }
    }
    // Comes last, since Sculpt reads the core, the field and the regions. A core of 28 gives 2 *
    // 28 / 0.78 = 71.8, cut to 71 cells.
    heights = Grid<float>(static_cast<int>(2 * core / kCoreShare / kCellSize),
                          [this](glm::vec2 uv) { return Sculpt(PointAt(uv)); });
}

// The stretch is zero inside the core. With a core of 28, place 0.78 lands at 28 m and place 1 at
// 35.9 + 36 = 71.9 m.
glm::vec2 Terrain::PointAt(glm::vec2 uv) const {
    const glm::vec2 place = uv * 2.0f - 1.0f;
    const glm::vec2 beyond = glm::max(glm::abs(place) - kCoreShare, 0.0f) / (1 - kCoreShare);
    return place * (core / kCoreShare) + glm::sign(place) * beyond * beyond * kStretch;
}

glm::vec2 Terrain::UvAt(glm::vec2 point) const {
    // Solves the quadratic of PointAt.
    const float slope = core / kCoreShare * (1 - kCoreShare);
    const glm::vec2 excess = glm::max(glm::abs(point) - core, 0.0f);
    // For 71.9 m and a core of 28, the excess is 43.9 and the slope 7.9, so this is (79.9 - 7.9) /
    // 72 = 1, the sheet's edge.
    const glm::vec2 beyond = (glm::sqrt(slope * slope + 4 * kStretch * excess) - slope) / (2 * kStretch);
    const glm::vec2 place =
        glm::clamp(point / core, -1.0f, 1.0f) * kCoreShare + glm::sign(point) * beyond * (1 - kCoreShare);
    return place * 0.5f + 0.5f;
}

float Terrain::Sculpt(glm::vec2 point) const {
    const float shore = water.Distance(point);
    const float clearance = std::min({roads.Distance(point), paving.Distance(point), shore});
    const float outside = DistanceFromField(point);
    const float swell = rolling * glm::smoothstep(-0.5f, 0.8f, Wave(point, kSwellSize, 1));
    const float northness = glm::smoothstep(-core * 0.7f, 0.0f, point.y);
    const float hill = hills * glm::smoothstep(0.0f, 24.0f, outside) *
                       (1 + 0.55f * Wave(point, kHillSize, 2)) *
                       glm::mix(kSouthernHillShare, 1.0f, northness);
    const float land =
        swell * glm::smoothstep(0.5f, 5.0f, clearance) + hill * glm::smoothstep(0.5f, 8.0f, clearance);
    // At shore distance 0 the blend is 0.68 and the land 0, which gives -0.95 * 0.32 = -0.3, just
    // kWaterLevel. A change to the bed level or to either bound moves the waterline.
    return glm::mix(kBedLevel, land, glm::smoothstep(-1.5f, 0.9f, shore));
}

Shape Terrain::Drape(const std::function<float(glm::vec2)>& heightAt) const {
    // A sheet faces up when its second direction is -z, so it is built as its own mirror image.
    Shape sheet = Sheet(heights.Cells(), heights.Cells(), [&](glm::vec2 uv) {
        const glm::vec2 point = PointAt(uv);
        return glm::vec3(point.x, heightAt(uv), -point.y);
    });
    return sheet.Scale({1, 1, -1});
}

Shape Terrain::Ground() const {
    return Drape([this](glm::vec2 uv) { return heights.At(uv); });
}

Shape Terrain::WaterSurface() const {
    Shape surface = Drape([](glm::vec2) { return kWaterLevel; });
    const auto isWet = [&](uint32_t index) { return heights.At(surface.vertices[index].uv) < kWaterLevel; };
    std::vector<uint32_t> wet;
    for (auto corner = surface.indices.begin(); corner != surface.indices.end(); corner += 3) {
        // One wet corner is enough, so the surface runs on under the bank and leaves no gap at the
        // shore.
        if (std::any_of(corner, corner + 3, isWet)) {
            wet.insert(wet.end(), corner, corner + 3);
        }
    }
    surface.indices = std::move(wet);
    return surface.Weld();
}

}  // namespace wm::art
