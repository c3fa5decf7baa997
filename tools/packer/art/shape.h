#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

// The mesh kit works in glTF's space: right-handed, y up, the front of a model towards +z, triangles
// counter-clockwise. Colours are sRGB, as a colour picker shows them.
namespace wm::art {

// A vertex follows at most two bones; `blend` is the share of the second.
struct SkinWeights {
    int first = 0;
    int second = 0;
    float blend = 0;
};

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};
    // On the primitives x runs around and y along (or up) the surface, both from 0 to 1.
    glm::vec2 uv{0};
    SkinWeights skin;
};

struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

// "#rrggbb" or "#rrggbbaa"; throws on anything else.
glm::vec4 HexColor(std::string_view text);

// Degrees, applied about z, then x, then y.
glm::quat Turn(glm::vec3 degrees);

// A triangle mesh under construction. The modifiers work in place and can be chained.
struct Shape {
    using Painter = std::function<glm::vec4(const Vertex&)>;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Shape& Append(const Shape& other);

    // A mirroring transform also turns the triangles, so that they still face outwards.
    Shape& Transform(const glm::mat4& matrix);
    Shape& Move(glm::vec3 offset);
    Shape& Rotate(glm::vec3 degrees);
    Shape& Scale(glm::vec3 factors);
    Shape& MirrorX();

    // Pushes every point about by up to `amount`; smooths the normals afterwards.
    Shape& Roughen(float amount, float frequency, uint32_t seed);

    // Averages the normals of all triangles that meet at a point.
    Shape& Smooth();
    // Gives every triangle its own normal.
    Shape& Facet();

    Shape& Paint(glm::vec4 color);
    Shape& Paint(const Painter& painter);
    // One colour for each triangle, asked at its centre: crisp edges instead of gradients.
    Shape& PaintFaces(const Painter& painter);

    Shape& Bind(int bone);

    // Merges vertices that are alike in every respect.
    Shape& Weld();

    Bounds Measure() const;
};

}  // namespace wm::art
