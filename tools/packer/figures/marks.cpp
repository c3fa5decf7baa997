/*
 * Draws eyes, spots and lines as flat layers in the xy plane and presses them onto a solid with
 * Decal. Layers picks the drawing by tag, and BuildMark aims it and raises each layer a little
 * above the one before. Eye features are given in eye radii, so they scale with the size.
 */
#include "packer/figures/marks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "packer/art/decal.h"
#include "packer/art/primitives.h"

namespace wm::art {
namespace {

constexpr float kFirstLift = 0.004f;
constexpr float kLayerLift = 0.003f;
constexpr int kEyeCorners = 14;
constexpr int kGlintCorners = 8;
// A patch needs a ring of points about this often to follow a curved surface.
constexpr float kRingSpacing = 0.055f;

// A sheet bent into a disc: uv.x runs round the rim and uv.y from the rim to the centre. A radius
// of 0.1 gets 2 rings.
Shape Patch(glm::vec2 centre, glm::vec2 radii, int corners, glm::vec4 color) {
    const Outline rim = Oval(radii, corners);
    const int rings = static_cast<int>(std::ceil(std::max(radii.x, radii.y) / kRingSpacing));
    const auto point = [&](glm::vec2 uv) {
        // Recovers the whole corner index from the float; the modulo below joins the last column
        // to the first and closes the disc.
        const auto corner = static_cast<size_t>(std::lround(uv.x * static_cast<float>(corners)));
        return glm::vec3(centre + rim[corner % rim.size()] * (1 - uv.y), 0);
    };
    return Sheet(corners, rings, point).Paint(color);
}

Shape Stroke(const std::vector<glm::vec4>& points, float width, glm::vec4 color) {
    const std::vector<glm::vec4> curve = Spline(points, 3);
    const size_t last = curve.size() - 1;
    const auto point = [&](glm::vec2 uv) {
        const auto i = static_cast<size_t>(std::lround(uv.x * static_cast<float>(last)));
        // The direction comes from the neighbours on both sides, or from the only one at an end.
        // The stroke widens at right angles to it.
        const glm::vec2 along =
            glm::normalize(glm::vec2(curve[std::min(i + 1, last)] - curve[i == 0 ? 0 : i - 1]));
        const float taper = i == 0 || i == last ? 0.55f : 1;
        return glm::vec3(glm::vec2(curve[i]) + glm::vec2(-along.y, along.x) * ((uv.y - 0.5f) * width * taper),
                         0);
    };
    return Sheet(static_cast<int>(last), 1, point).Paint(color);
}

// `lid="height slope"`, in eye radii, cuts off the top of the eye: sleepy when level, keen when sloped.
void LowerLid(Shape& layer, glm::vec2 size, glm::vec2 lid) {
    for (Vertex& vertex : layer.vertices) {
        // Pushes points down to the lid line and removes none. With a lid of "0.5 0.2" the line is
        // at 0.3 of the height at the left edge and 0.7 at the right. The default (1, 0) leaves an
        // oval as it is.
        vertex.position.y =
            std::min(vertex.position.y, size.y * (lid.x + lid.y * vertex.position.x / size.x));
    }
}

// `side` is -1 for a mirrored eye, whose glints must still catch the same light.
std::vector<Shape> EyeLayers(const Element& element, const Palette& palette, float side) {
    const glm::vec2 size = element.Pair("size");
    const glm::vec4 ink = palette.Get("ink", element);
    const glm::vec4 white = palette.Get("white", element);
    const glm::vec4 iris = palette.Get(element.Text("color"), element);
    const auto oval = [&](glm::vec2 centre, glm::vec2 radii, int corners, glm::vec4 color) {
        return Patch(centre * size, radii * size, corners, color);
    };
    // Cancels the eye's proportions so that glints are circles: for a size of 0.1 by 0.2, a factor
    // of 0.36 gives 0.036 both ways.
    const glm::vec2 round(1, size.x / size.y);
    // From the bottom up: the ink rim, the iris darkening towards the top, the pupil, and both
    // glints as one layer. Multiplying x by `side` undoes the mirroring for the glints.
    std::vector<Shape> layers = {
        oval({0, 0}, {1, 1}, kEyeCorners, ink),
        oval({0, -0.08f}, {0.82f, 0.8f}, kEyeCorners, iris).Paint([&](const Vertex& at) {
            return glm::mix(iris, ink, glm::smoothstep(-0.6f, 0.75f, at.position.y / size.y));
        }),
        oval({-0.04f, 0.08f}, {0.48f, 0.5f}, kEyeCorners - 4, ink),
        oval({-0.3f * side, 0.3f}, round * 0.36f, kGlintCorners, white)
            .Append(oval({0.34f * side, -0.42f}, round * 0.16f, kGlintCorners - 2, white))};
    for (Shape& layer : layers) {
        LowerLid(layer, size, element.Pair("lid", {1, 0}));
    }
    if (element.Has("lash")) {
        const std::vector<glm::vec4> lash = {
            {-0.5f, 0.82f, 0, 0}, {0.3f, 0.9f, 0, 0}, {0.85f, 0.6f, 0, 0}, {1.4f, 0.7f, 0, 0}};
        // Added after the lid is applied, which would otherwise flatten the lash too.
        layers[0].Append(Stroke(lash, 0.3f, ink).Scale({size, 1}));
    }
    return layers;
}

std::vector<Shape> Layers(const Element& element, const Palette& palette, float side) {
    if (element.tag == "Eye") {
        return EyeLayers(element, palette, side);
    }
    const glm::vec4 color = palette.Get(element.Text("color", "ink"), element);
    if (element.tag == "Line") {
        return {Stroke(element.Rows("path", 2), element.Number("width", 0.014f), color)};
    }
    const glm::vec2 size = element.Pair("size");
    Shape spot = Patch({0, 0}, size, element.Count("sides", 10), color);
    LowerLid(spot, size, element.Pair("lid", {1, 0}));
    return {spot};
}

}  // namespace

bool IsMark(const Element& element) {
    return element.tag == "Eye" || element.tag == "Spot" || element.tag == "Line";
}

Shape BuildMark(const Element& element, const Palette& palette, const glm::mat4& space,
                const Shape& surface) {
    const glm::vec2 aim = element.Pair("aim");
    const glm::mat4 aimed = space * glm::mat4_cast(Turn({-aim.y, aim.x, 0}));
    // The shift stands before the roll, so "at" follows the aimed axes and the roll only spins the
    // mark in place.
    const glm::mat4 frame = glm::translate(aimed, {element.Pair("at"), 0}) *
                            glm::mat4_cast(Turn({0, 0, element.Number("roll", 0)}));
    // Separate heights keep overlapping marks from flickering. An eye fills 0.004, 0.007, 0.010
    // and 0.013, so a spot that should lie over it needs layer 4, at 0.016.
    float lift = kFirstLift + kLayerLift * element.Number("layer", 0);
    Shape mark;
    // A mirrored space has a negative determinant, which yields the side of -1.
    for (const Shape& layer : Layers(element, palette, glm::sign(glm::determinant(space)))) {
        mark.Append(Decal(layer, frame, surface, lift));
        lift += kLayerLift;
    }
    return mark;
}

}  // namespace wm::art
