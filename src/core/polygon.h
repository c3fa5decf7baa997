#pragma once

#include "engine/base/list.h"
#include "engine/base/math.h"

namespace wm {

/// An area of the ground: a simple polygon of (x, z) points.
struct Polygon {
    /// By the even-odd rule. Fewer than three vertices contain nothing.
    bool Contains(Vec2 point) const;

    List<Vec2> vertices;
};

/// Where a position lies on the ground plane.
inline Vec2 GroundPoint(Vec3 position) {
    return {position.x, position.z};
}

}  // namespace wm
