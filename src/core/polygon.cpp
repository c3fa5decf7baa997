#include "core/polygon.h"

namespace wm {

bool Polygon::Contains(Vec2 point) const {
    bool inside = false;
    for (int index = 0; index < vertices.Count(); ++index) {
        const Vec2 from = vertices[index];
        const Vec2 to = vertices[(index + 1) % vertices.Count()];
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace wm
