/*
 * Builds a Detour mesh of a single tile from baked polygons and answers questions about it. Each
 * question first locates its points, which finds a polygon and moves the point onto it; searches,
 * slides and raycasts then start from that polygon. A point with no polygon in reach makes the
 * question fail, except in Raycast, which reports being stopped at the start.
 */
#include "engine/nav/nav_mesh_data.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstring>

#include "engine/nav/nav_polygons.h"

namespace wm {
namespace {

constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;
/// A walker's path is planned again and again into the same list: room for a few turns at once, so that a
/// later path seldom allocates.
constexpr std::size_t kKeptCorners = 16;
constexpr int kMaxStepPolygons = 64;

// Most points are on the mesh already, and a small box holds few polygons.
constexpr float kFirstSearchDistance = 0.25F;

// The result only points into `source` and `areas`, so both must stay alive and unchanged until
// the tile is built. None of the lists may be empty, as each is entered through its first element.
dtNavMeshCreateParams DescribeTile(const NavPolygons& source, const std::vector<unsigned char>& areas) {
    dtNavMeshCreateParams tile{};
    tile.verts = source.vertices.front().data();
    tile.vertCount = static_cast<int>(source.vertices.size());
    // Detour reads on from here through every polygon, corners and then neighbours, so Polygon
    // must hold just these two, in that order and without padding.
    tile.polys = source.polygons.front().corners.data();
    tile.polyFlags = source.walkable.data();
    tile.polyAreas = areas.data();
    tile.polyCount = static_cast<int>(source.polygons.size());
    tile.nvp = NavPolygons::kMaxCorners;
    tile.detailMeshes = &source.details.front().firstVertex;
    tile.detailVerts = &source.detailVertices.front().x;
    tile.detailVertsCount = static_cast<int>(source.detailVertices.size());
    tile.detailTris = source.detailTriangles.front().data();
    tile.detailTriCount = static_cast<int>(source.detailTriangles.size());
    std::memcpy(tile.bmin, &source.grid.min, sizeof(tile.bmin));
    std::memcpy(tile.bmax, &source.grid.max, sizeof(tile.bmax));
    tile.walkableClimb = source.grid.maxClimb;
    tile.cs = source.grid.cellSize;
    tile.ch = source.grid.cellHeight;
    tile.buildBvTree = true;
    return tile;
}

}  // namespace

struct NavMeshData::Detour {
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Place> Search(Vec3 point, float distance) const {
        const Vec3 extent(distance);
        Place place;
        query.findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
        // Detour searches a box, whose corners lie about 1.73 times as far away as its sides, so
        // the true distance is checked afterwards. Polygon 0 means that nothing was found.
        const bool found = place.polygon != 0 && glm::distance(point, place.point) <= distance;
        return found ? std::optional(place) : std::nullopt;
    }

    // A hit in the small box makes the wide search needless. The smaller of the two distances is
    // used first, so a caller asking for 0.1 gets nothing farther than that.
    std::optional<Place> Locate(Vec3 point, float distance = kReach) const {
        const auto close = Search(point, std::min(distance, kFirstSearchDistance));
        return close ? close : Search(point, distance);
    }

    // Gives the point the height of the surface. If Detour fails, the point comes back as it was.
    Vec3 OnPolygon(dtPolyRef polygon, Vec3 point) const {
        Vec3 closest = point;
        query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        return closest;
    }

    dtNavMesh mesh;
    // Refers to `mesh`, which is declared before it and so destroyed after it. It keeps its search
    // nodes between calls, so even const questions write to it: one mesh must not be asked from
    // two threads at once.
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

Ref<NavMeshData> NavMeshData::Decode(const AssetFile& file) {
    return MakeRef<NavMeshData>(NavPolygons::Decode(file.bytes));
}

NavMeshData::NavMeshData(const NavPolygons& polygons) : detour(std::make_unique<Detour>()) {
    // All zeros: the whole mesh is one kind of area, with the same cost everywhere.
    const std::vector<unsigned char> areas(polygons.polygons.size());
    dtNavMeshCreateParams tile = DescribeTile(polygons, areas);
    unsigned char* data = nullptr;
    int size = 0;
    // Once init succeeds, the flag makes the mesh the owner of `data`. Until then it belongs to
    // this constructor, which frees it before throwing.
    if (!dtCreateNavMeshData(&tile, &data, &size) ||
        dtStatusFailed(detour->mesh.init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw Error("The navigation mesh is too large");
    }
    if (dtStatusFailed(detour->query.init(&detour->mesh, kMaxSearchNodes))) {
        throw Error("There is no memory to search the navigation mesh");
    }
}

// Defined here because the header only declares Detour, and deleting it needs the whole type.
NavMeshData::~NavMeshData() = default;

std::optional<Vec3> NavMeshData::Nearest(Vec3 point, float maxDistance) const {
    const auto place = detour->Locate(point, maxDistance);
    return place ? std::optional(place->point) : std::nullopt;
}

bool NavMeshData::FindPath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    const auto start = detour->Locate(from);
    const auto goal = detour->Locate(to);
    if (!start || !goal) {
        return false;
    }
    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    detour->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &detour->filter,
                           corridor.data(), &length, kMaxPathPolygons);
    // The length starts at 0, so this covers a failed search as well as an empty one.
    if (length == 0) {
        return false;
    }
    // When the goal cannot be reached, Detour's corridor ends at the polygon nearest to it. The
    // path then ends at the point of that polygon closest to the goal.
    const bool arrives = corridor[length - 1] == goal->polygon;
    const Vec3 end = arrives ? goal->point : detour->OnPolygon(corridor[length - 1], goal->point);
    std::array<Vec3, kMaxCorners> corners;
    int count = 0;
    detour->query.findStraightPath(&start->point.x, &end.x, corridor.data(), length, &corners.front().x,
                                   nullptr, nullptr, &count, kMaxCorners);
    if (count == 0) {
        return false;
    }
    // The caller's path is first touched here, so a failed search leaves it as it was.
    path.corners.clear();
    path.corners.reserve(std::max(static_cast<std::size_t>(count), kKeptCorners));
    for (int index = 0; index < count; ++index) {
        path.corners.push_back(corners[index]);
    }
    // A full list of corners may have been cut short, so it counts as partial even if the corridor
    // arrives.
    path.status = arrives && count < kMaxCorners ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

std::optional<Vec3> NavMeshData::Slide(Vec3 from, Vec3 to) const {
    const auto start = detour->Locate(from);
    if (!start) {
        return std::nullopt;
    }
    std::array<dtPolyRef, kMaxStepPolygons> crossed;
    int count = 0;
    Vec3 end;
    detour->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &detour->filter, &end.x,
                                   crossed.data(), &count, kMaxStepPolygons);
    // Detour leaves the height of `end` off the surface; the last polygon crossed supplies it.
    return count > 0 ? detour->OnPolygon(crossed[count - 1], end) : start->point;
}

std::optional<Vec3> NavMeshData::Raycast(Vec3 from, Vec3 to) const {
    const auto start = detour->Locate(from);
    if (!start) {
        return from;
    }
    dtRaycastHit hit{};
    detour->query.raycast(start->polygon, &start->point.x, &to.x, &detour->filter, 0, &hit);
    // `t` is the fraction of the way walked before an edge, and is far above 1 when there was
    // none.
    if (hit.t >= 1) {
        return std::nullopt;
    }
    // A walk of 8 units with `t` at 0.25 is stopped after 2. The height is merely interpolated, so
    // the point is then moved onto the mesh if it is in reach.
    const Vec3 edge = Lerp(start->point, to, hit.t);
    return Nearest(edge, kReach).value_or(edge);
}

}  // namespace wm
