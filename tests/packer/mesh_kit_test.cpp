/*
 * Checks the mesh builders by measuring what they make: the volume of solids, the distance of a
 * decal from its surface and the colours of drawn pixels. Shapes are built, changed by chained
 * calls and then measured, and input that cannot be built must throw.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "packer/art/decal.h"
#include "packer/art/primitives.h"
#include "packer/art/raster.h"

namespace wm::art {
namespace {

constexpr float kPi = glm::pi<float>();

// Only right for a closed shape whose triangles all face outwards.
float Volume(Shape shape) {
    // Moves the shape off the origin, where a missing face could add a volume of zero and go
    // unnoticed. The shape is a copy, so the caller's stays in place.
    shape.Move({3, 4, 5});
    double volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return shape.vertices[shape.indices[i + offset]].position; };
        // A sixth of the determinant is the signed volume of the tetrahedron between the origin
        // and the triangle. The parts outside the shape cancel out.
        volume += glm::determinant(glm::dmat3(corner(0), corner(1), corner(2))) / 6;
    }
    return static_cast<float>(volume);
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const Outline notched = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The expected values are exact volumes for the first three, such as 4/3 π · 1 · 2 · 3 = 8π,
    // and the notched outline has an area of 3, extruded by 2. The 2 % allowed covers flat facets
    // standing in for curves.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"ellipsoid", Ellipsoid({1, 2, 3}, 48), 8 * kPi},
        {"mirrored", Ellipsoid({1, 2, 3}, 48).MirrorX().Facet().Weld(), 8 * kPi},
        {"cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, 48), kPi},
        {"bent tube", Tube({{0, 0, 0, 0.1f}, {0, 10, 0, 0.1f}, {0, 10, 10, 0.1f}}, {48, 16}), 0.205f * kPi},
        {"concave extrusion", Extrude(notched, 2), 6},
        {"pillow", Pillow(Oval({1, 1}, 48), 1), 0.571f * kPi}};
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.02f) << name;
    }
}

TEST(MeshKit, RefusesWhatItCannotBuild) {
    // This outline runs clockwise, unlike the notched one above. The tube's two points coincide,
    // which leaves it no direction.
    EXPECT_ANY_THROW(Extrude({{0, 0}, {0, 1}, {1, 0}}, 1));
    EXPECT_ANY_THROW(Tube({{0, 0, 0, 1}, {0, 0, 0, 1}}));
    EXPECT_ANY_THROW(Lathe({{0, 0}, {1, 1}}, 2));
    EXPECT_ANY_THROW(HexColor("#12345g"));
}

TEST(MeshKit, ADecalFollowsItsSurfaceAndThatSurfacesBone) {
    const Shape ball = Ellipsoid(glm::vec3(1), 48).Bind(3);
    const Shape patch = Sheet(4, 4, [](glm::vec2 uv) { return glm::vec3(uv - 0.5f, 0); });
    // The turn makes the patch face along x. Its vertices land 0.05 above the unit ball and take
    // the ball's bone 3, though the patch was never bound.
    for (const Vertex& vertex : Decal(patch, glm::mat4_cast(Turn({0, 90, 0})), ball, 0.05f).vertices) {
        EXPECT_NEAR(glm::length(vertex.position), 1.05f, 0.01f);
        EXPECT_GT(vertex.position.x, 0.7f);
        EXPECT_EQ(vertex.skin.first, 3);
    }
    // Three times as large, the patch reaches 1.5 from its centre, past the edge of the ball.
    EXPECT_ANY_THROW(Decal(Shape(patch).Scale(glm::vec3(3)), glm::mat4(1), ball, 0.05f));
}

TEST(MeshKit, DrawsTheNearestSurfaceUpright) {
    Shape shape = Ellipsoid(glm::vec3(0.4f), 12).Move({0, 0.5f, 1}).Paint(HexColor("#ff0000"));
    shape.Append(Ellipsoid(glm::vec3(0.9f), 12).Paint(HexColor("#0000ff")));
    const Picture picture = Draw(shape, {.pixels = 16, .span = 2});
    // Sixteen pixels over a span of 2 are 8 to a unit, so the red ball at y 0.5 is 4 rows above
    // the middle, in row 4. It wins there by being nearer, although the blue one was appended
    // later. Row 12 shows blue alone, and the corner lies outside both.
    EXPECT_GT(picture.pixels[4 * 16 + 8].r, 200);
    EXPECT_LT(picture.pixels[12 * 16 + 8].r, 50);
    EXPECT_EQ(picture.pixels[0].a, 0);
}

}  // namespace
}  // namespace wm::art
