/*
 * Does the arithmetic of corners, transforms and overlaps for GUI rectangles. Only the x and y of
 * a matrix count, and depth is dropped.
 */
#include "engine/gui/geometry.h"

namespace wm {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

Quad Quad::FromRect(const Rect& area, const Rect& uv, Color color) {
    return {CornersOf(area), CornersOf(uv), {color, color, color, color}};
}

Vec2 TransformPoint(const Mat4& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[3]);
}

Rect TransformRect(const Mat4& transform, const Rect& rect) {
    const Vec2 center = TransformPoint(transform, rect.Center());
    const Vec2 half = rect.Size() * 0.5F;
    // Absolute values keep the reach positive when the transform turns or mirrors: a half of (2,
    // 1) turned by 90 degrees reaches (1, 2).
    const Vec2 reach = glm::abs(Vec2(transform[0]) * half.x) + glm::abs(Vec2(transform[1]) * half.y);
    return {center - reach, center + reach};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    // Raising the far corner to `low` keeps the size from going negative: 0 to 2 and 5 to 9 give 5
    // to 5.
    return {low, glm::max(low, glm::min(a.max, b.max))};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = Intersection(a, b).Size();
    return shared.x > 0 && shared.y > 0;
}

}  // namespace wm
