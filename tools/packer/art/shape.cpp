/*
 * Edits triangle meshes whose indices come in threes, each three being one triangle. Facet and
 * PaintFaces first give every triangle its own vertices, and Weld shares equal ones again. Smooth
 * matches vertices by rounded position, not by index, so a seam in uv or colour does not show in
 * the normals. Roughen ends with Smooth and so undoes an earlier Facet.
 */
#include "packer/art/shape.h"

#include <array>
#include <charconv>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "packer/art/noise.h"

namespace wm::art {
namespace {

// Positions are matched in steps of 1/20000 unit. The int keys reach to about 107,000 units from
// the origin.
constexpr float kPointsPerUnit = 20000;

std::array<int, 3> PointKey(glm::vec3 position) {
    const glm::ivec3 cell(glm::round(position * kPointsPerUnit));
    return {cell.x, cell.y, cell.z};
}

// Its length is twice the triangle's area.
glm::vec3 AreaNormal(const Shape& shape, size_t firstIndex) {
    const glm::vec3 a = shape.vertices[shape.indices[firstIndex]].position;
    const glm::vec3 b = shape.vertices[shape.indices[firstIndex + 1]].position;
    const glm::vec3 c = shape.vertices[shape.indices[firstIndex + 2]].position;
    return glm::cross(b - a, c - a);
}

// Collapsed triangles and cancelling normals have no direction; they get +y instead of a division
// by 0.
glm::vec3 UnitOrUp(glm::vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : glm::vec3(0, 1, 0);
}

// Afterwards index i names vertex i, and the corners of a triangle lie side by side. Vertices that
// no triangle used are gone.
void SeparateTriangles(Shape& shape) {
    std::vector<Vertex> corners;
    corners.reserve(shape.indices.size());
    for (uint32_t& index : shape.indices) {
        corners.push_back(shape.vertices[index]);
        index = static_cast<uint32_t>(corners.size() - 1);
    }
    shape.vertices = std::move(corners);
}

}  // namespace

glm::vec4 HexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    uint32_t value = 0;
    // Stopping short of the end means that some character was not a hexadecimal digit.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::runtime_error("not a colour: \"" + std::string(text) + "\"");
    }
    if (!hasAlpha) {
        // Adds a full alpha, so that both forms are read alike: "#ff8000" becomes 0xff8000ff.
        value = value << 8 | 0xff;
    }
    return glm::vec4(value >> 24, value >> 16 & 0xff, value >> 8 & 0xff, value & 0xff) / 255.0f;
}

glm::quat Turn(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

Shape& Shape::Append(const Shape& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
    return *this;
}

Shape& Shape::Transform(const glm::mat4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface when the axes are scaled
    // unevenly. It needs a matrix that can be inverted, so no scale factor may be 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = glm::vec3(matrix * glm::vec4(vertex.position, 1));
        vertex.normal = UnitOrUp(normalMatrix * vertex.normal);
    }
    // A negative determinant means a mirror image, which would leave the triangles clockwise;
    // swapping two corners turns them back.
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
    return *this;
}

Shape& Shape::Move(glm::vec3 offset) {
    return Transform(glm::translate(glm::mat4(1), offset));
}

Shape& Shape::Rotate(glm::vec3 degrees) {
    return Transform(glm::mat4_cast(Turn(degrees)));
}

Shape& Shape::Scale(glm::vec3 factors) {
    return Transform(glm::scale(glm::mat4(1), factors));
}

Shape& Shape::MirrorX() {
    return Scale({-1, 1, 1});
}

Shape& Shape::Roughen(float amount, float frequency, uint32_t seed) {
    for (Vertex& vertex : vertices) {
        const glm::vec3 point = vertex.position * frequency;
        // The push depends only on the position, so vertices that share a place move together and
        // seams stay closed. The three seeds give each axis its own noise.
        vertex.position +=
            amount * glm::vec3(Noise(point, seed), Noise(point, seed + 1), Noise(point, seed + 2));
    }
    return Smooth();
}

Shape& Shape::Smooth() {
    std::map<std::array<int, 3>, glm::vec3> sums;
    for (size_t i = 0; i < indices.size(); ++i) {
        const auto key = PointKey(vertices[indices[i]].position);
        // Normals are added with their area as length, so large triangles count for more. i - i %
        // 3 is the triangle's first index: 7 leads to 6.
        sums.try_emplace(key, 0.0f).first->second += AreaNormal(*this, i - i % 3);
    }
    for (Vertex& vertex : vertices) {
        // Vertices at a place that no triangle touches keep the normal they had.
        if (const auto sum = sums.find(PointKey(vertex.position)); sum != sums.end()) {
            vertex.normal = UnitOrUp(sum->second);
        }
    }
    return *this;
}

Shape& Shape::Facet() {
    SeparateTriangles(*this);
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].normal = UnitOrUp(AreaNormal(*this, i - i % 3));
    }
    return *this;
}

Shape& Shape::Paint(glm::vec4 color) {
    return Paint([color](const Vertex&) { return color; });
}

Shape& Shape::Paint(const Painter& painter) {
    for (Vertex& vertex : vertices) {
        vertex.color = painter(vertex);
    }
    return *this;
}

Shape& Shape::PaintFaces(const Painter& painter) {
    SeparateTriangles(*this);
    for (size_t i = 0; i < vertices.size(); i += 3) {
        Vertex& a = vertices[i];
        Vertex& b = vertices[i + 1];
        Vertex& c = vertices[i + 2];
        // Starting from the first corner gives the painter that corner's colour and skin, which
        // are not averaged.
        Vertex centre = a;
        centre.position = (a.position + b.position + c.position) / 3.0f;
        centre.normal = UnitOrUp(a.normal + b.normal + c.normal);
        // The middle of the range, so that both halves of a quad get the same answer.
        centre.uv = (glm::min(a.uv, glm::min(b.uv, c.uv)) + glm::max(a.uv, glm::max(b.uv, c.uv))) * 0.5f;
        a.color = b.color = c.color = painter(centre);
    }
    return *this;
}

Shape& Shape::Bind(int bone) {
    for (Vertex& vertex : vertices) {
        // With a blend of 0 the vertex follows this bone alone.
        vertex.skin = {bone, bone, 0};
    }
    return *this;
}

// Compares the raw bytes of vertices, so even 0 and -0 count as different. Vertices without a
// triangle are dropped.
Shape& Shape::Weld() {
    // The keys point into `vertices`, which must therefore stay untouched until the loop is done;
    // that is why the result grows in a separate list.
    std::unordered_map<std::string_view, uint32_t> known;
    std::vector<Vertex> distinct;
    for (uint32_t& index : indices) {
        const std::string_view bytes(reinterpret_cast<const char*>(&vertices[index]), sizeof(Vertex));
        const auto [entry, isNew] = known.try_emplace(bytes, static_cast<uint32_t>(distinct.size()));
        if (isNew) {
            distinct.push_back(vertices[index]);
        }
        index = entry->second;
    }
    vertices = std::move(distinct);
    return *this;
}

Bounds Shape::Measure() const {
    if (vertices.empty()) {
        return {};
    }
    // Starts at a real vertex, not at zero, so that the origin is not drawn into the box of a
    // shape far away from it.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace wm::art
