/*
 * Turns a navigation mesh into a byte string and back. Encode writes the signature, the raw grid
 * and then six arrays, each led by a 32-bit count. Decode reads them in the same order through a
 * view that shrinks as it goes, then checks the finished mesh as a whole, and a failed check
 * throws. The two sequences must therefore stay in step, and the memory layout of the stored
 * structs is the file format.
 */
#include "engine/nav/nav_polygons.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/base/error.h"

namespace wm {
namespace {

// Numbers are copied to and from files without swapping bytes, so a big-endian build would misread
// them.
static_assert(std::endian::native == std::endian::little, "Navigation files are little-endian");

constexpr std::string_view kSignature = "WMNAV001";
// Keeps valid polygon indices, at most 32,766, well apart from kNone, 65,535.
constexpr std::size_t kMaxPolygons = 0x7FFF;
constexpr std::uint32_t kMaxDetailCount = 255;
constexpr float kMaxCoordinate = 1e6F;
constexpr float kMinCell = 0.001F;
// The low bit of each edge's pair: 0b000100 marks the second edge.
constexpr std::uint8_t kOutlineEdges = 0b010101;

void Require(bool holds, const char* problem) {
    if (!holds) {
        throw Error(std::string("The navigation mesh ") + problem);
    }
}

// Copies values as they lie in memory, so changing a stored struct's field types or order changes
// the format.
template <class T>
void Write(std::string& bytes, const T* values, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

template <class T>
void WriteArray(std::string& bytes, const std::vector<T>& values) {
    const auto count = static_cast<std::uint32_t>(values.size());
    Write(bytes, &count, 1);
    Write(bytes, values.data(), count);
}

template <class T>
void Read(std::string_view& bytes, T* values, std::size_t count) {
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 10 bytes
    // left and 4-byte values, 10 / 4 allows two.
    Require(count <= bytes.size() / sizeof(T), "is truncated");
    std::memcpy(static_cast<void*>(values), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
}

template <class T>
void ReadArray(std::string_view& bytes, std::vector<T>& values) {
    std::uint32_t count = 0;
    Read(bytes, &count, 1);
    // Tested before resizing, so a corrupt count cannot ask for a huge allocation. Empty arrays
    // are refused too, so a decoded mesh has at least one polygon.
    Require(count > 0 && count <= bytes.size() / sizeof(T), "is empty or truncated");
    values.resize(count);
    Read(bytes, values.data(), count);
}

bool IsPlausible(Vec3 point) {
    // Comparisons with NaN are false, so NaN fails here, as infinity does.
    return glm::length(point) < kMaxCoordinate;
}

void CheckGrid(const NavPolygons::Grid& grid) {
    Require(IsPlausible(grid.min) && IsPlausible(grid.max), "has bad bounds");
    Require(IsPlausible({grid.cellSize, grid.cellHeight, grid.maxClimb}) && grid.cellSize >= kMinCell &&
                grid.cellHeight >= kMinCell,
            "has a bad cell size");
}

void CheckPolygon(const NavPolygons& mesh, const NavPolygons::Polygon& polygon) {
    Require(polygon.CornerCount() >= 3, "has a polygon of fewer than three corners");
    for (int corner = 0; corner < polygon.CornerCount(); ++corner) {
        const std::uint16_t neighbour = polygon.neighbours[corner];
        Require(polygon.corners[corner] < mesh.vertices.size(), "has a bad vertex index");
        Require(neighbour == NavPolygons::kNone || neighbour < mesh.polygons.size(), "has a bad neighbour");
    }
}

void CheckDetail(const NavPolygons& mesh, const NavPolygons::Detail& detail, std::uint32_t cornerCount) {
    // The caller has matched both starts to its running totals, which stay below about 8.4 million
    // (32,767 × 255), so these 32-bit sums cannot wrap.
    Require(detail.vertexCount >= cornerCount && detail.vertexCount <= kMaxDetailCount &&
                detail.firstVertex + detail.vertexCount <= mesh.detailVertices.size() &&
                detail.triangleCount <= kMaxDetailCount &&
                detail.firstTriangle + detail.triangleCount <= mesh.detailTriangles.size(),
            "has a bad range of heights");
    bool hasOutline = false;
    for (std::uint32_t index = 0; index < detail.triangleCount; ++index) {
        // The three indices count from the detail's own first vertex, not from the start of the
        // shared array.
        const auto [a, b, c, edges] = mesh.detailTriangles[detail.firstTriangle + index];
        Require(std::max({a, b, c}) < detail.vertexCount, "has a bad height index");
        hasOutline = hasOutline || (edges & kOutlineEdges) != 0;
    }
    // Detour's search for the nearest edge counts on finding one.
    Require(hasOutline, "has a polygon without an outline");
}

void Check(const NavPolygons& mesh) {
    CheckGrid(mesh.grid);
    const std::size_t count = mesh.polygons.size();
    Require(count <= kMaxPolygons && mesh.walkable.size() == count && mesh.details.size() == count,
            "has a bad number of polygons");
    Require(std::ranges::all_of(mesh.detailVertices, IsPlausible), "has a bad height");
    std::uint32_t nextVertex = 0;
    std::uint32_t nextTriangle = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const NavPolygons::Detail& detail = mesh.details[index];
        // Ranges must follow one another without gaps or overlaps: details of 4 and 6 vertices
        // start at 0 and 4, and the next at 10.
        Require(detail.firstVertex == nextVertex && detail.firstTriangle == nextTriangle,
                "has heights out of order");
        CheckPolygon(mesh, mesh.polygons[index]);
        CheckDetail(mesh, detail, mesh.polygons[index].CornerCount());
        nextVertex += detail.vertexCount;
        nextTriangle += detail.triangleCount;
    }
}

}  // namespace

int NavPolygons::Polygon::CornerCount() const {
    // Unused slots hold kNone, so the first one's position is the count: {5, 8, 9, kNone, ...}
    // gives 3, and a full array gives 6.
    return static_cast<int>(std::ranges::find(corners, kNone) - corners.begin());
}

NavPolygons NavPolygons::Decode(std::string_view bytes) {
    Require(bytes.starts_with(kSignature), "lacks its signature");
    bytes.remove_prefix(kSignature.size());
    NavPolygons mesh;
    Read(bytes, &mesh.grid, 1);
    ReadArray(bytes, mesh.vertices);
    ReadArray(bytes, mesh.polygons);
    ReadArray(bytes, mesh.walkable);
    ReadArray(bytes, mesh.details);
    ReadArray(bytes, mesh.detailVertices);
    ReadArray(bytes, mesh.detailTriangles);
    Check(mesh);
    return mesh;
}

std::string NavPolygons::Encode() const {
    std::string bytes(kSignature);
    Write(bytes, &grid, 1);
    WriteArray(bytes, vertices);
    WriteArray(bytes, polygons);
    WriteArray(bytes, walkable);
    WriteArray(bytes, details);
    WriteArray(bytes, detailVertices);
    WriteArray(bytes, detailTriangles);
    return bytes;
}

}  // namespace wm
