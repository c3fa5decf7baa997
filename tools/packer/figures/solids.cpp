/*
 * Builds a painted shape from an element: its tag picks a builder out of kSolids, the surface is
 * then roughened or faceted on request, and colour goes on last. The painting works on the `uv` of
 * the surface, whose second coordinate drives the fade from `color` to `tip`. Callers ask
 * `IsSolid` first, because `BuildSolid` throws on a tag that the map lacks. Placement is worked
 * out apart from the shape, by `PlacementOf`.
 */
#include "packer/figures/solids.h"

#include "packer/art/model.h"
#include "packer/art/primitives.h"

namespace wm::art {
namespace {

// The points of a profile or an outline, rounded off when the element asks for `steps`.
Outline FlatCurve(const Element& element, const std::string& name) {
    const std::vector<glm::vec4> curve = Spline(element.Rows(name, 2), element.Count("steps", 1));
    return {curve.begin(), curve.end()};
}

Shape BuildEllipsoid(const Element& element) {
    return Ellipsoid(element.Triple("size", glm::vec3(1)), element.Count("sides", 9),
                     element.Number("box", 0));
}

Shape BuildTube(const Element& element) {
    // A default style supplies the values for `flat` and `facing` when the element leaves them
    // out.
    const TubeStyle usual;
    return Tube(element.Rows("path", 4),
                {element.Count("sides", 6), element.Count("steps", 2),
                 element.Number("flat", usual.thickness), element.Triple("facing", usual.facing)});
}

Shape BuildLathe(const Element& element) {
    return Lathe(FlatCurve(element, "profile"), element.Count("sides", 12));
}

Shape BuildFin(const Element& element) {
    return Pillow(FlatCurve(element, "outline"), element.Number("depth", 0.04f));
}

// Its colours fade upwards.
Shape Upright(const Outline& outline, float depth) {
    Shape shape = Extrude(outline, depth);
    const Bounds bounds = shape.Measure();
    // Positions are measured against the shape's own bounds, so the fade spans the full height at
    // any size. With a y from -0.5 to 0.5, a vertex at 0.25 gets 0.75.
    for (Vertex& vertex : shape.vertices) {
        vertex.uv = (vertex.position - bounds.min) / bounds.Size();
    }
    return shape;
}

Shape BuildPrism(const Element& element) {
    return Upright(FlatCurve(element, "outline"), element.Number("depth", 1));
}

Shape BuildBlock(const Element& element) {
    const glm::vec3 half = element.Triple("size", glm::vec3(1)) / 2.0f;
    // The corners run counter-clockwise around the origin, and doubling the half gives the full
    // depth back. A size of 2, 1, 3 puts them at x ±1 and y ±0.5, with a depth of 3.
    return Upright({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, half.z * 2);
}

const std::map<std::string, Shape (*)(const Element&)> kSolids = {
    {"Block", BuildBlock}, {"Prism", BuildPrism}, {"Ball", BuildEllipsoid},
    {"Tube", BuildTube},   {"Lathe", BuildLathe}, {"Fin", BuildFin}};

// `name="colour count"` cuts one direction of the surface into that many strips, and paints every other.
void PaintStrips(Shape& shape, const Element& element, const std::string& name, int axis,
                 const Palette& palette) {
    const std::vector<std::string> words = element.Words(name);
    if (words.empty()) {
        return;
    }
    if (words.size() != 2) {
        element.Fail("\"" + name + "\" needs a colour and a count");
    }
    const glm::vec4 color = palette.Get(words[0], element);
    const float count = std::stof(words[1]);
    // The first strip keeps its colour and the second is painted. With a count of 6, a face
    // centred at 0.1 falls in strip 0 and stays as it is, while one at 0.3 gives 1.8, so strip 1,
    // and is painted. A face is judged by its centre and takes one colour whole.
    shape.PaintFaces([&](const Vertex& centre) {
        return static_cast<int>(centre.uv[axis] * count) % 2 == 1 ? color : centre.color;
    });
}

void PaintSolid(Shape& shape, const Element& element, const Palette& palette) {
    const glm::vec4 color = palette.Get(element.Text("color"), element);
    // Without a `tip` both ends have the same colour, so the fade does not show.
    const glm::vec4 tip = palette.Get(element.Text("tip", element.Text("color")), element);
    const glm::vec2 fade = element.Pair("fade", {0.2f, 0.9f});
    // With the usual 0.2 and 0.9, everything below 0.2 is `color`, everything above 0.9 is `tip`,
    // and 0.55 is an even mix. `smoothstep` is undefined unless its first edge is the lower, so
    // any other pair means a hard edge at the first number.
    if (fade.x < fade.y) {
        shape.Paint(
            [&](const Vertex& at) { return glm::mix(color, tip, glm::smoothstep(fade.x, fade.y, at.uv.y)); });
    } else {
        shape.PaintFaces([&](const Vertex& centre) { return centre.uv.y < fade.x ? color : tip; });
    }
    // These keep the colour already there on every other strip, so they must follow the base
    // paint. Where the two cross, `bands` covers `stripes`.
    PaintStrips(shape, element, "stripes", 0, palette);
    PaintStrips(shape, element, "bands", 1, palette);
}

}  // namespace

glm::mat4 PlacementOf(const Element& element) {
    return Placement{element.Triple("at"), Turn(element.Triple("turn")),
                     element.Triple("scale", glm::vec3(1))}
        .Matrix();
}

bool IsSolid(const Element& element) {
    return kSolids.contains(element.tag);
}

Shape BuildSolid(const Element& element, const Palette& palette) {
    Shape shape = kSolids.at(element.tag)(element);
    if (element.Has("rough")) {
        constexpr float kBumpsPerUnit = 7;
        shape.Roughen(element.Number("rough", 0), kBumpsPerUnit, 0);
    }
    if (element.Has("facet")) {
        shape.Facet();
    }
    PaintSolid(shape, element, palette);
    return shape;
}

}  // namespace wm::art
