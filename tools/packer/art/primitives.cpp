/*
 * Builds meshes by sampling a surface over a grid of columns and rows, and fills flat outlines by
 * cutting off one corner after another. Grid is the common path: it lays out vertices, drops
 * collapsed triangles and smooths the normals, while its callers only say where a column and row
 * lie in space. Closed shapes keep two vertices at the seam, because uv.x is 0 on one side and 1
 * on the other. Triangles face outwards only when columns and rows advance in the expected sense,
 * so reversing an outline or a profile turns a shape inside out.
 */
#include "packer/art/primitives.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <numeric>
#include <stdexcept>

namespace wm::art {
namespace {

constexpr float kTau = glm::two_pi<float>();
constexpr float kTiny = 1e-6f;

float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// Leaves out the slivers that a ring of radius 0 would make.
void AddTriangle(Shape& shape, uint32_t a, uint32_t b, uint32_t c) {
    const auto isApart = [&](uint32_t from, uint32_t to) {
        return glm::distance(shape.vertices[from].position, shape.vertices[to].position) > kTiny;
    };
    if (isApart(a, b) && isApart(b, c) && isApart(c, a)) {
        shape.indices.insert(shape.indices.end(), {a, b, c});
    }
}

// Makes (columns + 1) * (rows + 1) vertices, so 8 columns and 1 row give 18. Seen with columns
// running right and rows up, both triangles of a quad run counter-clockwise.
Shape Grid(size_t columns, size_t rows, const std::function<glm::vec3(size_t, size_t)>& point) {
    Shape shape;
    for (size_t row = 0; row <= rows; ++row) {
        for (size_t column = 0; column <= columns; ++column) {
            Vertex vertex;
            vertex.position = point(column, row);
            vertex.uv = {Share(column, columns), Share(row, rows)};
            shape.vertices.push_back(vertex);
        }
    }
    const auto stride = static_cast<uint32_t>(columns + 1);
    for (uint32_t row = 0; row < rows; ++row) {
        for (uint32_t corner = row * stride; corner < row * stride + columns; ++corner) {
            AddTriangle(shape, corner, corner + 1, corner + stride + 1);
            AddTriangle(shape, corner, corner + stride + 1, corner + stride);
        }
    }
    return shape.Smooth();
}

// The last column takes the first one's angle, so that the seam closes exactly.
float AngleAround(size_t column, size_t sides) {
    return kTau * Share(column % sides, sides);
}

void RequireCount(size_t count, size_t least, const char* problem) {
    if (count < least) {
        throw std::runtime_error(problem);
    }
}

size_t CheckedSides(int sides) {
    // Negative counts become 0 before the cast; otherwise -1 would turn into a huge size_t and
    // pass the check.
    RequireCount(static_cast<size_t>(std::max(sides, 0)), 3, "a round shape needs three sides");
    return static_cast<size_t>(sides);
}

// A cross-section of a tube. `along` is the unit direction of the path, and `thin` is a unit
// vector across it, the one that a style's thickness presses.
struct Ring {
    glm::vec3 centre;
    float radius;
    glm::vec3 along;
    glm::vec3 thin;
};

// Takes away the part of `wanted` that lies along `axis`, which must have unit length. When hardly
// anything is left, it picks another direction: with both at (0, 0, 1) the rest is 0 and the cross
// product with x gives (0, 1, 0). An axis near x is crossed with y instead, since a cross product
// with itself would vanish.
glm::vec3 Perpendicular(glm::vec3 wanted, glm::vec3 axis) {
    glm::vec3 rest = wanted - axis * glm::dot(wanted, axis);
    if (glm::length(rest) < 0.01f) {
        rest = glm::cross(axis, std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    return glm::normalize(rest);
}

// Each ring takes its orientation from the one before, so the tube never twists.
std::vector<Ring> RingsAlong(const std::vector<glm::vec4>& curve, glm::vec3 facing) {
    std::vector<Ring> rings;
    for (size_t i = 0; i < curve.size(); ++i) {
        // The direction runs from the previous point to the next, or from the point itself at
        // either end. A path that turns straight back onto itself has no such direction and is
        // refused as well. The conversion to three components drops the radius.
        const glm::vec3 span(curve[std::min(i + 1, curve.size() - 1)] - curve[i == 0 ? 0 : i - 1]);
        if (glm::length(span) < kTiny) {
            throw std::runtime_error("a tube's path repeats a point");
        }
        const glm::vec3 along = glm::normalize(span);
        facing = Perpendicular(facing, along);
        // A spline can overshoot its points, so a radius that dips below 0 is held at 0.
        rings.push_back({glm::vec3(curve[i]), std::max(curve[i].w, 0.0f), along, facing});
    }
    return rings;
}

void RoundOffLastRing(std::vector<Ring>& rings, float direction) {
    // A copy, not a reference, because push_back may move the rings while `end` is still being
    // read.
    const Ring end = rings.back();
    if (end.radius < kTiny) {
        return;
    }
    // Both steps are measured from the original end: a radius of 2 gets a ring of radius 1.44 at a
    // distance of 1.24, then a closed tip at 1.84.
    for (const glm::vec2 dome : {glm::vec2(0.72f, 0.62f), glm::vec2(0, 0.92f)}) {
        Ring ring = end;
        ring.radius *= dome.x;
        ring.centre += end.along * (direction * end.radius * dome.y);
        rings.push_back(ring);
    }
}

// Twice the signed area of the triangle, positive when it runs counter-clockwise: (0, 0), (1, 0),
// (0, 1) gives 1.
float Winding(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Tells whether the middle corner can be cut off. A straight corner counts too, so that points
// along a straight edge get used up. Another remaining point inside the triangle or on its edge
// forbids the cut, unless it coincides with one of the corners.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& left, glm::uvec3 corner) {
    const glm::vec2 a = outline[corner.x];
    const glm::vec2 b = outline[corner.y];
    const glm::vec2 c = outline[corner.z];
    return Winding(a, b, c) >= 0 && std::ranges::none_of(left, [&](uint32_t index) {
               const glm::vec2 point = outline[index];
               return point != a && point != b && point != c && Winding(a, b, point) >= 0 &&
                      Winding(b, c, point) >= 0 && Winding(c, a, point) >= 0;
           });
}

// Triangulates by ear clipping, always testing the first three remaining points and rotating the
// list after a miss. A square takes two cuts. The vertices keep their default normals, so the
// caller has to compute them.
Shape Fill(const Outline& outline) {
    Shape shape;
    for (const glm::vec2 point : outline) {
        shape.vertices.emplace_back().position = {point, 0};
    }
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    size_t misses = 0;
    while (left.size() >= 3) {
        if (IsEar(outline, left, {left[0], left[1], left[2]})) {
            AddTriangle(shape, left[0], left[1], left[2]);
            left.erase(left.begin() + 1);
            misses = 0;
        } else if (++misses > left.size()) {
            throw std::runtime_error("an outline must run counter-clockwise and not cross itself");
        } else {
            std::rotate(left.begin(), left.begin() + 1, left.end());
        }
    }
    return shape;
}

}  // namespace

// A Catmull-Rom curve, which passes through the given points. All four components are blended, so
// a radius in w changes as smoothly as the position.
std::vector<glm::vec4> Spline(const std::vector<glm::vec4>& points, int steps) {
    RequireCount(points.size(), 2, "a curve needs two points");
    std::vector<glm::vec4> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec4 b = points[i];
        const glm::vec4 c = points[i + 1];
        // The ends lack a neighbour, so one is made by continuing the first or last piece in a
        // straight line.
        const glm::vec4 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const glm::vec4 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        // Each piece leaves out its end, which the next piece supplies as its start; only the last
        // point is added separately. Three points with 2 steps thus give 5 curve points.
        for (int step = 0; step < std::max(steps, 1); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            const glm::vec4 bend = 2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a);
            curve.push_back(b + 0.5f * t * (c - a + t * bend));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Shape Sheet(int columns, int rows, const std::function<glm::vec3(glm::vec2)>& surface) {
    const auto across = static_cast<size_t>(std::max(columns, 1));
    const auto up = static_cast<size_t>(std::max(rows, 1));
    return Grid(across, up,
                [&](size_t column, size_t row) { return surface({Share(column, across), Share(row, up)}); });
}

Shape Lathe(const std::vector<glm::vec2>& profile, int sides) {
    RequireCount(profile.size(), 2, "a profile needs two points");
    const size_t columns = CheckedSides(sides);
    return Grid(columns, profile.size() - 1, [&](size_t column, size_t row) {
        const float angle = AngleAround(column, columns);
        // Angle 0 lies at +z and grows towards +x, so columns run to the right when seen from the
        // front and a rising profile faces outwards.
        return glm::vec3(profile[row].x * std::sin(angle), profile[row].y, profile[row].x * std::cos(angle));
    });
}

Shape Ellipsoid(glm::vec3 radii, int sides, float boxiness) {
    const size_t rows = std::max<size_t>(CheckedSides(sides) * 2 / 3, 2);
    std::vector<glm::vec2> profile;
    for (size_t row = 0; row <= rows; ++row) {
        const float angle = glm::pi<float>() * Share(row, rows);
        // The sine of a float pi is not quite 0, so the top radius is set outright to make the
        // pole a single point.
        profile.emplace_back(row == rows ? 0 : std::sin(angle), -std::cos(angle));
    }
    Shape shape = Lathe(profile, sides);
    // The exponent of the surface |x|^p + |y|^p + |z|^p = 1. Boxiness 0 gives 2, a sphere, and 0.5
    // gives 4; the cap at 0.95 stops at 40 and avoids a division by 0.
    const float power = 2 / (1 - std::min(boxiness, 0.95f));
    for (Vertex& vertex : shape.vertices) {
        const glm::vec3 terms = glm::pow(glm::abs(vertex.position), glm::vec3(power));
        // Slides the point along its own direction onto that surface. With p = 4, (0.71, 0.71, 0)
        // moves out to about (0.84, 0.84, 0).
        vertex.position /= std::pow(terms.x + terms.y + terms.z, 1 / power);
        const glm::vec3 slope = glm::pow(glm::abs(vertex.position), glm::vec3(power - 1));
        // The surface's gradient, not yet of unit length; Scale normalises it and corrects it for
        // uneven radii.
        vertex.normal = glm::sign(vertex.position) * slope;
    }
    return shape.Scale(radii);
}

Shape Tube(const std::vector<glm::vec4>& path, const TubeStyle& style) {
    std::vector<Ring> rings = RingsAlong(Spline(path, style.steps), style.facing);
    // The rounding works on the last ring, so the list is turned over to treat the first one. Its
    // `along` still points into the tube there, hence the direction of -1.
    std::ranges::reverse(rings);
    RoundOffLastRing(rings, -1);
    std::ranges::reverse(rings);
    RoundOffLastRing(rings, 1);
    const size_t columns = CheckedSides(style.sides);
    return Grid(columns, rings.size() - 1, [&](size_t column, size_t row) {
        const Ring& ring = rings[row];
        const float angle = AngleAround(column, columns);
        // For a tube running up y with `thin` at z this is x, the same layout as in Lathe, so the
        // triangles face outwards.
        const glm::vec3 broad = glm::cross(ring.along, ring.thin);
        return ring.centre +
               ring.radius * (broad * std::sin(angle) + ring.thin * (std::cos(angle) * style.thickness));
    });
}

Shape Extrude(const Outline& outline, float depth) {
    RequireCount(outline.size(), 3, "an outline needs three points");
    Shape front = Fill(outline).Move({0, 0, depth / 2});
    Shape shape = Grid(outline.size(), 1, [&](size_t column, size_t row) {
        return glm::vec3(outline[column % outline.size()], row == 0 ? -depth / 2 : depth / 2);
    });
    // Append copies the front before the next line mirrors it in place to make the back. Facet
    // comes last because it also replaces the caps' default normals.
    shape.Append(front);
    return shape.Append(front.Scale({1, 1, -1})).Facet();
}

// Each half rises to depth / 2 at the mean of the outline's points. Grid smooths the front before
// the halves are joined and nothing smooths them afterwards, so the rim stays a crease.
Shape Pillow(const Outline& outline, float depth) {
    RequireCount(outline.size(), 3, "an outline needs three points");
    const glm::vec2 centre =
        std::accumulate(outline.begin(), outline.end(), glm::vec2(0)) / static_cast<float>(outline.size());
    // (reach, height) from the rim inwards.
    const std::vector<glm::vec2> swell = {{1, 0}, {0.7f, 0.36f}, {0, 0.5f}};
    Shape front = Grid(outline.size(), swell.size() - 1, [&](size_t column, size_t row) {
        return glm::vec3(glm::mix(centre, outline[column % outline.size()], swell[row].x),
                         depth * swell[row].y);
    });
    for (Vertex& vertex : front.vertices) {
        // Grid counts rows from the rim, so uv.y is turned round to be 0 at the centre.
        vertex.uv.y = 1 - vertex.uv.y;
    }
    Shape shape = front;
    return shape.Append(front.Scale({1, 1, -1}));
}

Outline Oval(glm::vec2 radii, int corners) {
    Outline outline;
    const size_t count = CheckedSides(corners);
    for (size_t corner = 0; corner < count; ++corner) {
        const float angle = AngleAround(corner, count);
        outline.push_back(radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

}  // namespace wm::art
