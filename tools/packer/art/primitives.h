#pragma once

#include <vector>

#include "packer/art/shape.h"

// White shapes about the origin, smooth unless they say otherwise.
namespace wm::art {

// Outlines run counter-clockwise in the xy plane.
using Outline = std::vector<glm::vec2>;

// A smooth curve through the points, with `steps` pieces between two of them.
std::vector<glm::vec4> Spline(const std::vector<glm::vec4>& points, int steps);

// `columns` by `rows` quads over surface(uv); it faces you when u runs right and v up.
Shape Sheet(int columns, int rows, const std::function<glm::vec3(glm::vec2)>& surface);

// A profile of (radius, height) points, from the bottom up, spun about y. Radius 0 closes an end.
Shape Lathe(const std::vector<glm::vec2>& profile, int sides);

// `boxiness` from 0 to nearly 1 swells it towards a box with rounded edges.
Shape Ellipsoid(glm::vec3 radii, int sides, float boxiness = 0);

struct TubeStyle {
    int sides = 8;
    // Rings from one point of the path to the next; 1 joins the points with straight pieces.
    int steps = 3;
    // Below 1 the tube is pressed flat, as a leaf or a feather is, with its broad side towards `facing`.
    float thickness = 1;
    glm::vec3 facing{0, 0, 1};
};

// A tube with rounded ends along a curve through (x, y, z, radius) points.
Shape Tube(const std::vector<glm::vec4>& path, const TubeStyle& style = {});

// Any simple outline, `depth` thick along z. Faceted.
Shape Extrude(const Outline& outline, float depth);

// An outline that can be seen whole from its centre, puffed up to `depth` there: fins, wings, stars.
// uv.y runs from the centre to the rim.
Shape Pillow(const Outline& outline, float depth);

Outline Oval(glm::vec2 radii, int corners);

}  // namespace wm::art
