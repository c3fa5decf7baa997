/*
 * Bakes triangles of ground and obstacles into the bytes of a navigation mesh with Recast. The
 * geometry becomes a grid of solid spans, then the open space above them, then regions, outlines,
 * polygons and a finer height mesh. Each step reads what the step before left in the baker's
 * members, so their order is fixed, and a step that fails throws. Afterwards, unless islands are
 * kept, the polygons outside the largest connected part are marked as not walkable; they stay in
 * the mesh.
 */
#include "engine/nav/nav_baker.h"

#include <Recast.h>

#include <cstring>
#include <memory>

#include "engine/base/checked.h"
#include "engine/base/error.h"
#include "engine/nav/nav_polygons.h"

namespace wm {
namespace {

// Both region sizes count cells, so their real size follows the cell size: at 0.2, 64 cells cover
// 2.56 square units and 400 cells cover 16. Isolated regions below the first are dropped, and
// regions below the second are merged into neighbours where possible.
constexpr int kMinRegionCells = 64;
constexpr int kMergeRegionCells = 400;
constexpr float kMaxOutlineErrorCells = 1.3F;
// In world units, unlike the limits above; at a cell size of 0.2 it becomes 40 cells.
constexpr float kMaxEdgeLength = 8;
constexpr float kHeightSampleDistance = 1;
constexpr float kMaxHeightError = 0.05F;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Serves failed Recast calls and unfit input alike; `step` ends the error's message.
void Require(bool done, const char* step) {
    if (!done) {
        throw Error(std::string("Baking the navigation mesh failed: ") + step);
    }
}

// Copies raw bytes, so T must have exactly the layout of one Recast element, without padding:
// three 16-bit numbers for a vertex, for example.
template <class T>
std::vector<T> CopyOut(const void* values, int count) {
    std::vector<T> copy(count);
    std::memcpy(static_cast<void*>(copy.data()), values, count * sizeof(T));
    return copy;
}

// Good for one run, as the steps fill its members. It refers to the geometry and settings instead
// of copying them, so both must outlive it. The Recast objects are freed with it, also when a step
// throws.
class Baker {
public:
    Baker(const NavGeometry& geometry, const NavBakeSettings& settings)
        : geometry(geometry),
          settings(settings),
          heightCells(CeilToInt(settings.agentHeight / settings.cellHeight)),
          climbCells(FloorToInt(settings.maxClimb / settings.cellHeight)) {}

    NavPolygons Run() {
        CreateField();
        Rasterise(geometry.ground, true);
        Rasterise(geometry.obstacles, false);
        FindOpenSpace();
        TracePolygons();
        return Result();
    }

private:
    // The ground alone sets the bounds, so obstacles beyond it are cut off.
    void CreateField() {
        Require(geometry.ground.size() >= 3, "there is no ground");
        Vec3 min = geometry.ground.front();
        Vec3 max = min;
        for (const Vec3 point : geometry.ground) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        // Leaves room for an agent on the highest ground. Without it, flat ground would give a
        // grid of no height, and the walls standing on it would be clipped away.
        max.y += settings.agentHeight;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&min.x, &max.x, settings.cellSize, &width, &depth);
        Require(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, settings.cellSize,
                                    settings.cellHeight),
                "the grid");
    }

    // Ground that is too steep still goes into the grid as something solid, only not walkable. One
    // or two points left over at the end are ignored.
    void Rasterise(const std::vector<Vec3>& points, bool isGround) {
        const float leastUpward = std::cos(glm::radians(settings.maxSlope));
        for (std::size_t first = 0; first + 2 < points.size(); first += 3) {
            const Vec3& a = points[first];
            const Vec3& b = points[first + 1];
            const Vec3& c = points[first + 2];
            const Vec3 normal = glm::cross(b - a, c - a);
            // The absolute value accepts either winding. Comparing with the length saves
            // normalising: at 45 degrees a normal of (0, 8, 6) passes, since 8 > 7.07, and (0, 6,
            // 8) does not. A triangle without area compares 0 > 0 and is not walkable.
            const bool walkable = isGround && std::abs(normal.y) > leastUpward * glm::length(normal);
            const unsigned char area = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Where merged spans end within climbCells of each other, the walkable area wins, so a
            // low obstacle does not punch a hole in the ground.
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *field, climbCells), "a triangle");
        }
    }

    void FindOpenSpace() {
        // This filter makes low obstacles walkable and the next two take walkability away at
        // ledges and under low ceilings. It must run first, or it could undo their work.
        rcFilterLowHangingWalkableObstacles(&context, climbCells, *field);
        rcFilterLedgeSpans(&context, heightCells, climbCells, *field);
        rcFilterWalkableLowHeightSpans(&context, heightCells, *field);
        Require(rcBuildCompactHeightfield(&context, heightCells, climbCells, *field, *open), "open space");
        // Blocked areas come before the erosion, so that the margin is kept around them too.
        for (const std::vector<Vec2>& area : geometry.blockedAreas) {
            Block(area);
        }
        // The mesh is for the agent's centre: a radius of 0.4 with cells of 0.2 takes two cells
        // off every border, which keeps the body out of the walls.
        Require(rcErodeWalkableArea(&context, CeilToInt(settings.agentRadius / settings.cellSize), *open),
                "the margin");
    }

    void Block(const std::vector<Vec2>& area) {
        Require(area.size() >= 3, "a blocked area has fewer than three corners");
        std::vector<Vec3> outline;
        for (const Vec2 corner : area) {
            // The second coordinate of a corner is z. The height given here has no effect; the
            // range passed below decides, and it spans the whole grid.
            outline.emplace_back(corner.x, 0, corner.y);
        }
        rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()), open->bmin[1],
                             open->bmax[1], RC_NULL_AREA, *open);
    }

    void TracePolygons() {
        const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
        const int maxEdgeCells = CeilToInt(kMaxEdgeLength / settings.cellSize);
        // The regions grow from the distance field, so it has to be built first.
        Require(rcBuildDistanceField(&context, *open) &&
                    rcBuildRegions(&context, *open, 0, kMinRegionCells, kMergeRegionCells),
                "regions");
        Require(rcBuildContours(&context, *open, kMaxOutlineErrorCells, maxEdgeCells, *contours), "outlines");
        Require(rcBuildPolyMesh(&context, *contours, NavPolygons::kMaxCorners, *mesh), "polygons");
        // Filters and erosion can remove everything without any call failing, hence a check of its
        // own.
        Require(mesh->npolys > 0, "nothing is walkable");
        Require(
            rcBuildPolyMeshDetail(&context, *mesh, *open, kHeightSampleDistance, kMaxHeightError, *detail),
            "heights");
    }

    NavPolygons Result() const {
        // Recast rounds the ground up to the next cell, and lifts the detail by one more.
        const Vec3 lift = kUp * settings.cellHeight;
        NavPolygons result;
        // Polygon vertices are counted in cells from this corner, so lowering it by one cell
        // lowers them all.
        result.grid = {Vec3(mesh->bmin[0], mesh->bmin[1], mesh->bmin[2]) - lift,
                       Vec3(mesh->bmax[0], mesh->bmax[1], mesh->bmax[2]), settings.cellSize,
                       settings.cellHeight, settings.maxClimb};
        result.vertices = CopyOut<std::array<std::uint16_t, 3>>(mesh->verts, mesh->nverts);
        result.polygons = CopyOut<NavPolygons::Polygon>(mesh->polys, mesh->npolys);
        // Every polygon starts as walkable; KeepLargestIsland may replace these flags.
        result.walkable.assign(mesh->npolys, 1);
        result.details = CopyOut<NavPolygons::Detail>(detail->meshes, detail->nmeshes);
        result.detailVertices = CopyOut<Vec3>(detail->verts, detail->nverts);
        result.detailTriangles = CopyOut<std::array<std::uint8_t, 4>>(detail->tris, detail->ntris);
        for (Vec3& vertex : result.detailVertices) {
            // Detail vertices are in world units and do not follow the grid's corner, so they are
            // moved themselves: by 0.1 with cells 0.05 high.
            vertex -= 2.0F * lift;
        }
        return result;
    }

    const NavGeometry& geometry;
    const NavBakeSettings& settings;
    // Rounded up, while the climb is rounded down, so that rounding never admits a gap too low or
    // a step too high. The defaults give 36 and 8 cells.
    const int heightCells;
    const int climbCells;
    rcContext context{false};
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> mesh{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// The shoelace formula over x and z, in square cells, which is enough to compare islands. Corners
// (0, 0), (4, 0), (4, 3), (0, 3) add up to 24, an area of 12. The absolute value allows either
// winding.
double AreaOf(const NavPolygons& mesh, const NavPolygons::Polygon& polygon) {
    const int count = polygon.CornerCount();
    double doubled = 0;
    for (int corner = 0; corner < count; ++corner) {
        const auto& a = mesh.vertices[polygon.corners[corner]];
        const auto& b = mesh.vertices[polygon.corners[(corner + 1) % count]];
        // Two 16-bit coordinates can multiply beyond the range of int, so the products are made in
        // double.
        doubled += static_cast<double>(a[0]) * b[2] - static_cast<double>(b[0]) * a[2];
    }
    return std::abs(doubled) / 2;
}

// The island's list is also the queue of the search. Polygons are marked as seen when they are
// added, so none enters twice, and the loop goes by index because the list grows under it.
std::vector<int> IslandAround(const NavPolygons& mesh, int first, std::vector<bool>& seen) {
    std::vector<int> island{first};
    seen[first] = true;
    for (std::size_t next = 0; next < island.size(); ++next) {
        for (const std::uint16_t neighbour : mesh.polygons[island[next]].neighbours) {
            if (neighbour != NavPolygons::kNone && !seen[neighbour]) {
                seen[neighbour] = true;
                island.push_back(neighbour);
            }
        }
    }
    return island;
}

void KeepLargestIsland(NavPolygons& mesh) {
    std::vector<bool> seen(mesh.polygons.size());
    std::vector<int> largest;
    double largestArea = 0;
    for (int first = 0; first < std::ssize(mesh.polygons); ++first) {
        if (seen[first]) {
            continue;
        }
        std::vector<int> island = IslandAround(mesh, first, seen);
        double area = 0;
        for (const int polygon : island) {
            area += AreaOf(mesh, mesh.polygons[polygon]);
        }
        // Of islands with equal areas, the first one found stays.
        if (area > largestArea) {
            largestArea = area;
            largest = std::move(island);
        }
    }
    // These become Detour's polygon flags, and its default filter passes over a polygon whose
    // flags are 0.
    mesh.walkable.assign(mesh.polygons.size(), 0);
    for (const int polygon : largest) {
        mesh.walkable[polygon] = 1;
    }
}

}  // namespace

std::string BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings) {
    NavPolygons mesh = Baker(geometry, settings).Run();
    if (!settings.keepIslands) {
        KeepLargestIsland(mesh);
    }
    return mesh.Encode();
}

}  // namespace wm
