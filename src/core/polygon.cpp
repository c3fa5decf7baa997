#include "core/polygon.h"

namespace wm {

// Each edge runs from the vertex before, j, to this one, i; the crossing is taken from i, as drawn.
bool Polygon::Contains(Vec2 point) const {
    bool inside = false;
    for (int i = 0, j = vertices.Count() - 1; i < vertices.Count(); j = i++) {
        const Vec2 to = vertices[i];
        const Vec2 from = vertices[j];
        if ((to.y > point.y) != (from.y > point.y) &&
            point.x < to.x + (from.x - to.x) * (point.y - to.y) / (from.y - to.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace wm
