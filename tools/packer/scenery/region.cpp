/*
 * Measures how far points lie from painted ground and from polygons, with negative distances
 * inside. `Region::Add` turns a path into strokes and widens the bounds, which `Region::Distance`
 * uses to dismiss far points early.
 */
#include "packer/scenery/region.h"

#include <algorithm>
#include <limits>

namespace wm::art {
namespace {

constexpr float kFarAway = 8;
constexpr int kCurveSteps = 4;

// The share of the way from a to b that is nearest to the point.
float NearestShare(glm::vec2 a, glm::vec2 b, glm::vec2 point) {
    const float squared = glm::dot(b - a, b - a);
    // A stroke of no length would divide by zero, so its start is taken.
    return squared > 0 ? std::clamp(glm::dot(point - a, b - a) / squared, 0.0f, 1.0f) : 0;
}

}  // namespace

void Region::Add(const Element& element) {
    const std::vector<glm::vec4> points = element.Rows("path", 3);
    if (points.empty()) {
        element.Fail("\"path\" is empty");
    }
    const std::vector<glm::vec4> curve = points.size() > 1 ? Spline(points, kCurveSteps) : points;
    if (strokes.empty()) {
        // Starts the bounds at the first point, or they would always include the origin.
        min = max = curve.front();
    }
    // The first stroke runs from the first point to itself, which is what makes a single point a
    // disc.
    glm::vec3 last = curve.front();
    for (const glm::vec3 point : curve) {
        strokes.push_back({last, point});
        min = glm::min(min, glm::vec2(point) - point.z);
        max = glm::max(max, glm::vec2(point) + point.z);
        last = point;
    }
}

float Region::Distance(glm::vec2 point) const {
    float distance = kFarAway;
    if (glm::distance(point, glm::clamp(point, min, max)) > kFarAway) {
        return distance;
    }
    for (const auto& [from, to] : strokes) {
        // The radius is blended along with the position: halfway between radii 1 and 3 it is 2, so
        // a point 5 away reads 3.
        const glm::vec3 nearest = glm::mix(from, to, NearestShare(from, to, point));
        distance = std::min(distance, glm::distance(point, glm::vec2(nearest)) - nearest.z);
    }
    return distance;
}

float DistanceOutside(const Outline& polygon, glm::vec2 point) {
    float distance = std::numeric_limits<float>::max();
    bool isInside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        distance = std::min(distance, glm::distance(point, glm::mix(a, b, NearestShare(a, b, point))));
        // Each edge crossed to the right of the point flips the answer. Level edges never pass the
        // first test, so the division is never by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            isInside = !isInside;
        }
    }
    return isInside ? -distance : distance;
}

}  // namespace wm::art
