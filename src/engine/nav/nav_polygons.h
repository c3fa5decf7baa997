#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// What a navigation file holds. Detour trusts every index in its own format, so files store this plainer
/// form, which can be checked, and Detour's data is built from it on loading.
struct NavPolygons {
    static constexpr int kMaxCorners = 6;
    static constexpr std::uint16_t kNone = 0xFFFF;

    struct Grid {
        Vec3 min;
        Vec3 max;
        float cellSize = 0;
        float cellHeight = 0;
        float maxClimb = 0;
    };

    struct Polygon {
        int CornerCount() const;

        std::array<std::uint16_t, kMaxCorners> corners;
        /// The polygon across the edge that begins at each corner.
        std::array<std::uint16_t, kMaxCorners> neighbours;
    };

    /// The triangles that give a polygon its heights. Its vertices begin with the polygon's corners.
    struct Detail {
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstTriangle;
        std::uint32_t triangleCount;
    };

    /// Throws on a truncated or inconsistent file.
    static NavPolygons Decode(std::string_view bytes);
    std::string Encode() const;

    Grid grid;
    /// In cells from the grid's minimum.
    std::vector<std::array<std::uint16_t, 3>> vertices;
    std::vector<Polygon> polygons;
    /// For each polygon, 1 when it may be walked on, else 0.
    std::vector<std::uint16_t> walkable;
    std::vector<Detail> details;
    std::vector<Vec3> detailVertices;
    /// Three vertices of the detail, then two bits for each edge that lies on the polygon's outline.
    std::vector<std::array<std::uint8_t, 4>> detailTriangles;
};

}  // namespace wm
