/*
 * Turns four configured numbers into a polygon on the ground: Parse checks their count, Corners
 * places and turns the points, and BuildPolygon flattens them into vertices.
 */
#include "world/npc/npc_rect.h"

namespace wm {
namespace {

constexpr std::size_t kRectValues = 4;

// Shifts the corner so that the pivot is the origin, turns it and shifts it back.
Vec3 TurnAbout(Vec3 corner, Vec3 pivot, float rotationY) {
    return FromEuler(Vec3(0, rotationY, 0)) * (corner - pivot) + pivot;
}

}  // namespace

std::optional<NpcRect> NpcRect::Parse(const List<float>& values) {
    // Only the count is tested; a size of 0 or less is refused later, in BuildPolygon.
    if (values.size() != kRectValues) {
        return std::nullopt;
    }
    return NpcRect{values[0], values[1], values[2], values[3]};
}

std::array<Vec3, 4> NpcRect::Corners(Vec3 origin, Vec3 pivot, float rotationY) const {
    const float cx = origin.x + x;
    const float cz = origin.z + y;
    // Listed in order round the edge, so the sides do not cross. With origin (10, 0, 20) and
    // values 1, 2, 3, 4, the centre is (11, 22) and the corners span x 8 to 14 and z 18 to 26.
    const std::array<Vec3, 4> corners{
        Vec3(cx - width, origin.y, cz - height),
        Vec3(cx - width, origin.y, cz + height),
        Vec3(cx + width, origin.y, cz + height),
        Vec3(cx + width, origin.y, cz - height),
    };
    std::array<Vec3, 4> turned;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        turned[i] = TurnAbout(corners[i], pivot, rotationY);
    }
    return turned;
}

std::optional<Polygon> NpcRect::BuildPolygon(Vec3 origin, Vec3 pivot, float rotationY) const {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    Polygon polygon;
    for (const Vec3 corner : Corners(origin, pivot, rotationY)) {
        polygon.vertices.push_back(GroundPoint(corner));
    }
    return polygon;
}

}  // namespace wm
