/*
 * Checks point-in-polygon results for a square, a triangle and shapes with too few vertices to
 * have an inside.
 */
#include "core/polygon.h"

#include <gtest/gtest.h>

namespace wm {
namespace {

// A square of the ground from (0, 0) to (4, 4), and a triangle whose top vertex is at z 4.
const Polygon kSquare{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}};
const Polygon kTriangle{{{0, 0}, {4, 0}, {2, 4}}};

// Points on the lower and left sides count as inside, those on the upper and right sides as
// outside, so two squares sharing a side do not both claim a point on it. At z 3 the triangle
// spans x 1.5 to 2.5, which leaves (1, 3) out.
TEST(Polygon, ContainsByTheEvenOddRuleWithOneSideOfEachEdge) {
    const struct {
        const Polygon& polygon;
        Vec2 point;
        bool isInside;
    } cases[] = {
        {kSquare, {2, 2}, true},    {kSquare, {5, 2}, false},   {kSquare, {-1, 2}, false},
        {kSquare, {2, 0}, true},    {kSquare, {2, 4}, false},   {kTriangle, {2, 3.9F}, true},
        {kTriangle, {2, 4}, false}, {kTriangle, {1, 3}, false}, {kTriangle, {2, 1}, true},
        {kSquare, {0, 2}, true},    {kSquare, {4, 2}, false},
    };
    for (const auto& [polygon, point, isInside] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_EQ(polygon.Contains(point), isInside);
    }
}

TEST(Polygon, FewerThanThreeVerticesContainNothing) {
    // The point (-1, 2) is level with the middle of the two-vertex edge, which would be walked
    // there and back.
    for (const Polygon& polygon : {Polygon{}, Polygon{{{0, 0}}}, Polygon{{{0, 0}, {0, 4}}}}) {
        EXPECT_FALSE(polygon.Contains({-1, 2}));
    }
}

}  // namespace
}  // namespace wm
