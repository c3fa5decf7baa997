#pragma once

#include <array>
#include <optional>

#include "core/polygon.h"
#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

/// A rectangle on the ground around an NPC: a centre offset (x along world x, y along world z) and the
/// half-extents along x and z.
struct NpcRect {
    /// Reads "x;y;width;height"; anything else is none.
    static std::optional<NpcRect> Parse(const List<float>& values);

    /// Corners around `origin`, turned by `rotationY` degrees about the vertical through `pivot`.
    std::array<Vec3, 4> Corners(Vec3 origin, Vec3 pivot, float rotationY) const;

    /// None unless width and height are both above 0.
    std::optional<Polygon> BuildPolygon(Vec3 origin, Vec3 pivot, float rotationY) const;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace wm
